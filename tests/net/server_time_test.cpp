#include "net/time/server_time.h"

#include <netinet/in.h>

#include "engine/loop/application.h"
#include "net/net_support.h"
#include "support/loopback_server.h"

namespace {

using enum ServerTimeState;
using testing::ElementsAre;

constexpr char kTimePath[] = "/api/time.php";

struct ServerClock : testing::Test {
    ServerClock() {
        ServerTime::onServerTimeStateChangedHandler.Subscribe(scope, [this](auto state) { states.push_back(state); });
    }

    void UseTimeService(std::string reply) {
        test::PutSettings({{"time", {{"root", server.Url()}}}, {"sync", {{"functionsRoot", server.Url()}}}});
        server.On(kTimePath, {.body = std::move(reply)});
        ServerTime::StartIfConfigured();
    }

    // The states announced until the clock is valid or has given up.
    std::vector<ServerTimeState> Settle() {
        EXPECT_TRUE(test::RunPatientlyUntil([&] { return !states.empty() && states.back() <= Valid; }));
        return std::exchange(states, {});
    }

    static double SecondsAfter(DateTime time) { return (ServerTime::Instance().GetServerTime() - time).count(); }

    test::LoopbackServer server;
    std::vector<ServerTimeState> states;
    Scope scope;
};

TEST_F(ServerClock, IsTheDevicesWithoutATimeService) {
    ServerTime::Instance();
    test::RunFor(10);
    EXPECT_NEAR(SecondsAfter(Clock::UtcNow()), 0, 0.002);
    EXPECT_THAT(states, ElementsAre());
}

TEST_F(ServerClock, RunsOnFromTheServersTimeUntilTheServiceIsUnreachable) {
    UseTimeService("20300102030405");
    EXPECT_THAT(Settle(), ElementsAre(Receiving, Valid));
    test::RunFor(100);
    EXPECT_NEAR(SecondsAfter({2030, 1, 2, 3, 4, 5}), 100, 0.1);

    Application::OverrideReachability(Application::Reachability::None);
    EXPECT_THAT(Settle(), ElementsAre(Invalid));
    EXPECT_NEAR(SecondsAfter(Clock::UtcNow()), 0, 0.002);
}

TEST_F(ServerClock, GivesUpAfterFourBadRepliesAndNeverRunsBackwards) {
    UseTimeService("");
    server.Answer(kTimePath, [this](const auto&) {
        const char* replies[] = {"20300230000000", "20300102030405\n", "", "2030010203040"};
        return test::LoopbackServer::Reply{.body = replies[server.Requests().size() % 4]};
    });
    ASSERT_TRUE(test::RunUntil([&] {
        EXPECT_NEAR(SecondsAfter(Clock::UtcNow()), 0, 0.002);
        return states.size() == 5;
    }));
    test::RunFor(30);
    EXPECT_THAT(states, ElementsAre(Receiving, Receiving, Receiving, Receiving, Invalid));
}

TEST_F(ServerClock, ASwitchDropsTheFetchInFlightAndOnlyTestersJump) {
    UseTimeService("");
    server.Answer(kTimePath, [](const auto& request) {
        return test::LoopbackServer::Reply{.body = "20300102030405", .stalls = request.method == "GET"};
    });
    server.On("/getTime", {.body = R"({"now": 86400500, "diff": 3600000})"});
    ASSERT_TRUE(test::RunUntil([&] { return server.Requests().size() == 2; }));
    ServerTime::Instance().SwitchToFunctionAPI("db", "test");
    EXPECT_THAT(Settle(), ElementsAre(Receiving, Receiving, Valid));
    server.ReleaseStalls();
    test::RunFor(1);

    EXPECT_EQ(server.Requests().back().target, "/getTime?dbUrl=db&bundleId=glyphwood&dbName=test");
    ClientTime::SetJumpSec(60);
    const DateTime served(1970, 1, 2);
    EXPECT_NEAR((ClientTime::GetClientTime() - served).count(), 1.5, 0.1);
    ServerTime::Instance().SetIsCheater(true);
    EXPECT_NEAR((ClientTime::GetClientTime() - served).count(), 3661.5, 0.1);
    EXPECT_NEAR((ClientTime::GetClientTime(true) - served).count(), 61.5, 0.1);
}

TEST_F(ServerClock, AJsonReplyOfAnyOtherShapeIsAFailedAttempt) {
    TimeUtility::Implements::CustomTimeGetter getter(server.Url("/now"));
    for (const char* reply : {"<html>", "[1]", R"({"diff": 5})", R"({"now": {}})", R"({"now": 1e300})",
                              R"({"now": 99999999999999999})", R"({"now": 1, "diff": "soon"})"}) {
        server.On("/now", {.body = reply});
        EXPECT_FALSE(test::Finish(getter.GetTime()).success) << reply;
    }
}

TEST_F(ServerClock, ASwitchAlsoEndsTheOldSourcesRetries) {
    test::PutSettings({{"time", {{"ntpHost", "127.0.0.1:9"}}}});
    ServerTime::Instance().SwitchToNtp();
    ASSERT_TRUE(test::RunUntil([&] { return !states.empty(); }));
    ServerTime::Instance().SwitchToKestrova();
    test::RunFor(5);
    EXPECT_THAT(states, ElementsAre(Receiving));
}

TEST_F(ServerClock, TakesOnlyAWholeStampedSntpPacket) {
    const int udp = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    auto* peer = reinterpret_cast<sockaddr*>(&address);
    ASSERT_TRUE(bind(udp, peer, length) == 0 && getsockname(udp, peer, &length) == 0);
    test::PutSettings({{"time", {{"ntpHost", "127.0.0.1:" + std::to_string(ntohs(address.sin_port))}}}});

    // 1970-01-01 00:00:00.5.
    const std::string stamped = std::string(40, '\0') + std::string("\x83\xaa\x7e\x80\x80\0\0\0", 8);
    const std::jthread sntp([&] {
        for (const std::string& reply : {stamped.substr(0, 47), std::string(48, '\0'), stamped}) {
            char request[64];
            EXPECT_EQ(recvfrom(udp, request, sizeof request, 0, peer, &length), 48);
            EXPECT_EQ(request[0], 0x1B);
            sendto(udp, reply.data(), reply.size(), 0, peer, length);
        }
    });
    ServerTime::Instance().SwitchToNtp();
    EXPECT_THAT(Settle(), ElementsAre(Receiving, Receiving, Receiving, Valid));
    EXPECT_NEAR(SecondsAfter({1970, 1, 1}), 0.5, 0.02);
    shutdown(udp, SHUT_RDWR);
}

}  // namespace
