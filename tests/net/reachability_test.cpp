#include "engine/loop/application.h"
#include "engine/time/clock.h"
#include "net/net_support.h"
#include "net/reachability/network_checker.h"
#include "net/web/datagram.h"
#include "net/web/web_request_helper.h"
#include "support/loopback_server.h"

namespace {

using namespace VantorModule::Network;
using Application::Reachability;
using testing::ElementsAre;

// Its probes come out as the text says, "+" or "-" each.
class ScriptedRoutine final : public CheckRoutine {
public:
    ScriptedRoutine(Schedule schedule, Callback callback, std::string outcomes)
        : CheckRoutine(schedule, 0, std::move(callback)), outcomes(std::move(outcomes)) {}

    Task<bool> Check() override {
        probedAt.push_back(std::lround(Time::Unscaled()));
        if (probedAt.size() == outcomes.size()) StopUpdateLoop();
        co_return outcomes[probedAt.size() - 1] == '+';
    }

    std::string outcomes;
    std::vector<int> probedAt;
};

struct Checker : testing::Test {
    std::vector<bool> verdicts;
    CheckRoutine::Callback record = [this](bool isReachable) { verdicts.push_back(isReachable); };
};

TEST_F(Checker, ReportsOnlyChangesAndOnlyAfterEnoughFailuresInARow) {
    ScriptedRoutine routine({3, 1, 10}, record, "+--+----++");
    test::RunFor(23);
    EXPECT_THAT(verdicts, ElementsAre(true));
    test::RunFor(20);
    EXPECT_THAT(verdicts, ElementsAre(true, false, true));
    EXPECT_THAT(routine.probedAt, ElementsAre(0, 10, 11, 12, 22, 23, 24, 25, 26, 36));
}

TEST_F(Checker, AnOfflineDeviceIsUnreachableAtOnceAndProbedAsSoonAsItIsBack) {
    GlobalNetworkChecker::SetCheckerWithEngineDefault(5, 1, 300);
    test::RunFrames(2);
    GlobalNetworkChecker::OnNetworkStateChanged::Subscribe(Owner::App(), record);
    for (const auto state : {Reachability::None, Reachability::Carrier}) {
        Application::OverrideReachability(state);
        test::RunFrames(2);
    }
    EXPECT_THAT(verdicts, ElementsAre(true, false, true));
    EXPECT_TRUE(GlobalNetworkChecker::IsReachable());
}

TEST_F(Checker, AnyHttpStatusIsReachableAndARemovedCheckerIsSilent) {
    test::LoopbackServer server;
    const int removed = NetworkChecker::AddCheckerWithHttpHead(test::LoopbackServer::DeadUrl(), 1, 1, 1, record);
    int key = 0;
    key = NetworkChecker::AddCheckerWithHttpHead(server.Url("/missing"), 1, 1, 1, [&](bool isReachable) {
        NetworkChecker::RemoveChecker(key);
        record(isReachable);
    });
    test::RunFrames();
    NetworkChecker::RemoveChecker(removed);

    ASSERT_TRUE(test::RunUntil([&] { return !verdicts.empty(); }));
    test::RunFor(5);
    EXPECT_THAT(verdicts, ElementsAre(true));
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].method, "HEAD");
}

TEST_F(Checker, PingsOnlyHostsWithAnIPv4Address) {
    EXPECT_EQ(test::Finish(WebRequestHelper::CheckPing("::1", 1)), -1);
    EXPECT_EQ(test::Logged("Dns.GetHostEntryAsync fail"), 0);
    EXPECT_EQ(test::Finish(WebRequestHelper::CheckPing("", 1)), -1);
    EXPECT_EQ(test::Logged("Dns.GetHostEntryAsync fail"), 1);

    const in_addr loopback{htonl(INADDR_LOOPBACK)};
    const auto mayOpen = [&](int type) { return DatagramSocket(type, IPPROTO_ICMP, loopback).IsOpen(); };
    if (!mayOpen(SOCK_DGRAM) && !mayOpen(SOCK_RAW)) GTEST_SKIP() << "This user may not ping";
    NetworkChecker::AddCheckerWithPing("127.0.0.1", 1, 1, 300, record);
    ASSERT_TRUE(test::RunPatientlyUntil([&] { return !verdicts.empty(); }));
    EXPECT_THAT(verdicts, ElementsAre(true));
}

}  // namespace
