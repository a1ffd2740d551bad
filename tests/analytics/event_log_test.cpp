/*
 * Follows events from LogEvent through the queue file to a loopback server, and checks what
 * arrives, how often, and which rows stay behind. The fixture points the log address and the time
 * service at that server before the game starts, and a test that needs other answers, old rows or
 * a faulty file arranges them before StartUp too. A second LogQueue on the same file shows the
 * rows from outside the running sender. Rows left in the file outlive a run, so most of the rules
 * concern when a row may leave it.
 */
#include <numeric>

#include "analytics/event_log/analytics_skellan_sender.h"
#include "analytics/logs/clear_info_logger.h"
#include "engine/base/strings.h"
#include "engine/io/files.h"
#include "started_game.h"
#include "support/failing_disk.h"
#include "support/loopback_server.h"
#include "support/test_engine.h"

namespace {

using AnalyticsHelper::LogEvent;
using test::FailingDisk, test::LoopbackServer;
using testing::_, testing::Each, testing::Field, testing::IsSupersetOf, testing::Pair;

class EventLog : public testing::Test {
protected:
    EventLog() {
        Application::OverrideReachability(Application::Reachability::LocalNetwork);
        // An hour ahead of the device.
        server.On("/api/time.php", {.body = "20260310130000"});
        // An answer of 204 accepts a row, which then leaves the queue.
        server.On("/", {.status = 204});
        UseLogServer(server.Url("/"));
    }

    // Only the log address varies. The time service stays on the fixture's server, so a dead log
    // address does not also take the time away.
    void UseLogServer(const std::string& url) {
        test::PutResource("glyphwood.settings",
                          fmt::format(R"({{"eventLog":{{"url":"{}"}},"time":{{"root":"{}"}}}})", url, server.Url()));
    }

    std::vector<LoopbackServer::Request> Uploads(std::string_view event) const {
        // This is a copy, so looking up a missing event below adds an empty field here and not in
        // the server's record.
        auto requests = server.Requests("/");
        std::erase_if(requests, [&](auto& request) { return request.parameters["event"] != event; });
        return requests;
    }

    // As another process would see the file.
    LogQueue& Queue() {
        // The file is opened at first use and then stays open. A test that damages the file or
        // makes its disk fail has to do so before this, or close the queue first.
        if (!queue) queue.emplace(AnalyticsSkellanSender::LogDatabasePath());
        return *queue;
    }
    // Rows that are being sent still count, so zero means that each row was delivered or given up.
    bool QueueEmpties() {
        return test::RunUntil([&] { return Queue().Count() == 0; }, 30);
    }
    bool IsSetAside() const {
        return std::filesystem::exists(AnalyticsSkellanSender::LogDatabasePath().string() + ".damaged");
    }

    LoopbackServer server;
    std::optional<LogQueue> queue;
};

TEST_F(EventLog, ALevelsRowsArriveWithTheCommonFieldsInOrderAndLeaveTheQueue) {
    test::StartUp();
    AnalyticsHelper::SetUserProperty("OrvaneId", "a&b=c");
    ClearInfoLogger level;
    level.SetCustom("Level 1");
    level.StartProcessWith(-1, true, 5, {});
    level.FinishProcessWith(WinInfo::WIN, 1, 5, {}, 5);
    ASSERT_TRUE(QueueEmpties());

    auto rows = Uploads("Clearinfo");
    ASSERT_EQ(rows.size(), 1u);
    std::string names;
    // The target begins with a slash and a question mark, which are cut off. An ampersand left
    // unencoded in a value would show up here as an extra name.
    for (const auto& field : Strings::Split(rows[0].target.substr(2), '&'))
        names += Strings::Split(field, '=')[0] + " ";
    EXPECT_EQ(
        names,
        "event logdate a b vid v dv o d it iv orvane_id ltv iaa_revenue iaa_reward_revenue iaa_reward_imp af_id c "
        "af_siteid media_source af_keywords agreed_ad_targeting agreed_tos log_guid platform v1 v2 v3 v4 v5 v6 v7 "
        "v8 v9 v10 v11 v12 v13 v14 v15 ");
    // The hour is 13, the server's time rather than the device's noon. The custom text of the
    // level must be the last of the fifteen v fields.
    EXPECT_THAT(rows[0].target, MatchesRegex(".*&logdate=2026-03-10%2013%3A00%3A0.%20GMT&a=glyphwood&.*=Level%201"));
    EXPECT_EQ(rows[0].parameters["orvane_id"], "a&b=c");
}

TEST_F(EventLog, ASessionGoesAtOnceAndAgainFromTheQueue) {
    test::StartUp();
    test::PauseAndResume();
    ASSERT_TRUE(QueueEmpties());
    auto rows = Uploads("session");
    // One copy is sent directly and one from the queue, and the shared log_guid marks them as the
    // same event.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].parameters["log_guid"], rows[1].parameters["log_guid"]);
}

TEST_F(EventLog, ARowThatTheServerRefusesGoesAfterItsSixthTry) {
    // This answer counts against the row itself, which is given up after six of them. An outage
    // answered with 503 does not use up tries in this way.
    server.On("/", {.status = 400});
    test::StartUp();
    LogEvent("unlucky");
    ASSERT_TRUE(QueueEmpties());
    EXPECT_EQ(Uploads("unlucky").size(), 6u);
}

TEST_F(EventLog, RowsWaitWhileTheServerIsDownAndThenArriveOnce) {
    constexpr double kOutageEnds = 130;
    std::mutex mutex;
    std::vector<double> tries;
    std::map<std::string, int> deliveries;
    // The server's answers and the checks below share these records, so both sides take the lock.
    server.Answer("/", [&](const LoopbackServer::Request& request) {
        const std::scoped_lock lock(mutex);
        if (Time::Real() < kOutageEnds) {
            tries.push_back(Time::Real());
            return LoopbackServer::Reply{.status = 503};
        }
        ++deliveries[request.parameters.at("log_guid")];
        return LoopbackServer::Reply{.status = 204};
    });
    test::StartUp();
    for (int i = 0; i < 25; ++i) LogEvent("waiting");
    std::vector<std::string> logged;
    for (const LogSchema& row : Queue().Waiting(100)) logged.push_back(row.LogSchemaId);
    // Every row must be waiting again, with none lost or still marked as being sent.
    ASSERT_EQ(logged.size(), Queue().Count());

    test::RunFor(static_cast<float>(kOutageEnds - Time::Real()));
    std::vector<std::string> kept;
    for (const LogSchema& row : Queue().Waiting(100)) kept.push_back(row.LogSchemaId);
    // More rows may have been logged during the outage, so the first ones need only be among those
    // kept.
    EXPECT_THAT(kept, IsSupersetOf(logged));
    // The pauses between passes grow, so the next one after the outage can be long in coming.
    ASSERT_TRUE(test::RunUntil([&] { return Queue().Count() == 0; }, 300));
    // A row sent twice would show up in these extra seconds.
    test::RunFor(5);

    const std::scoped_lock lock(mutex);
    for (const std::string& id : logged) EXPECT_EQ(deliveries[id], 1) << id;
    EXPECT_THAT(deliveries, Each(Pair(_, 1)));
    // The rows of one pass reach the server within a second; a busy loop would have made a hundred passes.
    std::vector<double> passes;
    // Tries within 1.5 seconds of the first one of a pass belong to it: tries at 10.0, 10.4 and
    // 40.2 make two passes, at 10.0 and 40.2.
    for (const double at : tries)
        if (passes.empty() || at > passes.back() + 1.5) passes.push_back(at);
    ASSERT_GE(passes.size(), 2u);
    std::vector<double> pauses;
    std::adjacent_difference(passes.begin(), passes.end(), std::back_inserter(pauses));
    EXPECT_LE(passes.size(), 8u) << testing::PrintToString(passes);
    // The first element that adjacent_difference writes is the time of the first pass and not a
    // pause, so it is skipped. At least two passes are required above for there to be a pause at
    // all.
    EXPECT_TRUE(std::is_sorted(pauses.begin() + 1, pauses.end())) << testing::PrintToString(passes);
}

TEST_F(EventLog, RowsWaitWhileTheServerCannotBeReached) {
    UseLogServer(LoopbackServer::DeadUrl());
    test::StartUp();
    LogEvent("waiting");
    test::RunFor(130);
    const auto rows = Queue().Waiting(100);
    EXPECT_THAT(rows, Contains(Field(&LogSchema::EventName, "waiting")));
    // A server that cannot be reached is not held against the rows, so even a long outage uses up
    // none of their tries.
    EXPECT_THAT(rows, Each(Field(&LogSchema::TryCount, 0)));
}

TEST_F(EventLog, RowsLoggedOfflineLeaveWithTheFirstEventOnline) {
    Application::OverrideReachability(Application::Reachability::None);
    test::StartUp();
    LogEvent("offline");
    // Neither a resume nor a few seconds of running may send anything while there is no network.
    test::PauseAndResume();
    test::RunFor(3);
    EXPECT_THAT(server.Requests("/"), IsEmpty());

    Application::OverrideReachability(Application::Reachability::LocalNetwork);
    LogEvent("online");
    ASSERT_TRUE(QueueEmpties());
    EXPECT_EQ(Uploads("offline").size(), 1u);
}

TEST_F(EventLog, WhatAKilledRunLeftIsSentUnlessItIsOldOrUnreadable) {
    const auto leave = [&](std::string name, double days, LogState state) {
        Queue().Save({name, Clock::UtcNow().AddDays(-days), name, {{"event", name}}, state, 5});
    };
    // The row is marked as being sent, as if the run had ended during the upload, and it must be
    // taken up again. The ages of 2.9 and 3.1 days lie on either side of the limit.
    leave("interrupted", 2.9, LogState::SENDING);
    leave("old", 3.1, LogState::PENDING);
    leave("torn", 1, LogState::PENDING);
    // The temporary connection closes at the end of this statement, before the game opens the
    // file. The row no longer parses, and it must be dropped rather than block the queue.
    Sqlite::Database(AnalyticsSkellanSender::LogDatabasePath(), Sqlite::Database::Mode::Write)
        .Execute("UPDATE fastlog SET Log = '[' WHERE EventName = 'torn'");

    test::StartUp();
    ASSERT_TRUE(QueueEmpties());
    EXPECT_EQ(Uploads("interrupted").size(), 1u);
    EXPECT_THAT(Uploads("old"), IsEmpty());
}

TEST_F(EventLog, StalledUploadsAreFewTimeOutAndDoNotHoldUpTheQuit) {
    server.On("/", {.stalls = true});
    test::StartUp();
    AnalyticsHelper::SetLogCountAtOnce(2);
    for (int i = 0; i < 5; ++i) LogEvent("stalled");
    // Rows that are being uploaded are not among the waiting ones, so the difference from the full
    // count is the number under way.
    const auto untaken = [&] { return static_cast<int>(Queue().Waiting(100).size()); };

    ASSERT_TRUE(test::RunUntil([&] { return server.Requests("/").size() == 2; }));
    test::RunFor(1.5f);
    EXPECT_EQ(untaken(), Queue().Count() - 2);
    // No request is ever answered, so a third and fourth can start only after the first two have
    // timed out.
    ASSERT_TRUE(test::RunUntil([&] { return server.Requests("/").size() == 4; }));
    // A time-out is held against the server, not against the rows.
    Sqlite::Database file(AnalyticsSkellanSender::LogDatabasePath(), Sqlite::Database::Mode::Read);
    Sqlite::Statement mostTries = file.Prepare("SELECT max(TryCount) FROM fastlog");
    ASSERT_TRUE(mostTries.Step());
    EXPECT_EQ(mostTries.Column(0), Sqlite::Value(int64_t{0}));

    const int count = Queue().Count();
    test::ShutDownEngine();
    // Quitting must lose no row, though it may add some. The two uploads it broke off are still
    // marked as being sent, and the reset returns them to waiting.
    EXPECT_GE(Queue().Count(), count);
    EXPECT_EQ(Queue().ResetInterrupted(), 2);
}

TEST_F(EventLog, ADamagedFileIsSetAside) {
    // This text is no database. It is written before anything opens the file, so the game meets it
    // at its start.
    ASSERT_TRUE(Files::Write(AnalyticsSkellanSender::LogDatabasePath(), std::string(5000, 'x')));
    test::StartUp();
    LogEvent("after");
    ASSERT_TRUE(QueueEmpties());
    EXPECT_EQ(Uploads("after").size(), 1u);
    EXPECT_TRUE(IsSetAside());
}

// Faults other than damage may pass by the next start, which must find the rows that wait.
class EventLogOnAFailingDisk : public EventLog {
protected:
    EventLogOnAFailingDisk() {
        Queue().Save({"waiting", Clock::UtcNow(), "waiting", {{"event", "waiting"}}, LogState::PENDING, 0});
        // Closing the queue here leaves the game to open the file itself, under the failing disk.
        queue.reset();
    }

    std::vector<std::string> WaitingInTheFile() {
        std::vector<std::string> names;
        for (const LogSchema& row : Queue().Waiting(100)) names.push_back(row.EventName);
        return names;
    }
};

TEST_F(EventLogOnAFailingDisk, AnOpenThatFailsOnceTakesTheFileOnTheSecondTry) {
    const FailingDisk disk(AnalyticsSkellanSender::LogDatabasePath(), 1, FailingDisk::Fault::Once);
    test::StartUp();
    LogEvent("during");
    // Without this the test could pass with no fault having occurred.
    ASSERT_EQ(disk.Failures(), 1);
    ASSERT_TRUE(QueueEmpties());
    EXPECT_EQ(Uploads("waiting").size(), 1u);
    EXPECT_EQ(Uploads("during").size(), 1u);
    EXPECT_FALSE(IsSetAside());
}

TEST_F(EventLogOnAFailingDisk, WhileTheFileFailsTheRunKeepsItsRowsInMemoryAndLeavesTheFile) {
    {
        // The fault lasts as long as this object, so the file can be read again after the block.
        // At least two failures show that the second try was made and failed as well.
        const FailingDisk disk(AnalyticsSkellanSender::LogDatabasePath(), 1, FailingDisk::Fault::Lasting);
        test::StartUp();
        LogEvent("during");
        ASSERT_TRUE(test::RunUntil([&] { return !Uploads("during").empty(); }));
        ASSERT_GE(disk.Failures(), 2);
    }
    EXPECT_EQ(test::Logged("The event queue is kept in memory"), 1);
    EXPECT_FALSE(IsSetAside());
    // The row in the file was out of reach for this run and must still be there for the next.
    EXPECT_THAT(Uploads("waiting"), IsEmpty());
    EXPECT_THAT(WaitingInTheFile(), ElementsAre("waiting"));
}

// A queue that has outgrown its cache, as one does after a dozen starts without a server, has pages read twice.
TEST_F(EventLogOnAFailingDisk, AReadThatTheDiskFailsLeavesTheFileWithItsRows) {
    for (const int rows : {1, 150}) {
        // Counting starts from the rows already stored, so the first round adds none and the
        // second tops up to 150.
        for (int row = Queue().Count(); row < rows; ++row)
            Queue().Save({fmt::format("offline{}", row),
                          Clock::UtcNow(),
                          "offline",
                          {{"event", "offline"}, {"body", std::string(1000, 'x')}},
                          LogState::PENDING,
                          0});
        queue.reset();
        // Each round fails one read later than the round before. The loop ends when opening the
        // queue needs fewer reads than that and no fault occurs, by which time each read of an
        // opening has failed once.
        for (int nth = 1;; ++nth) {
            const FailingDisk disk(AnalyticsSkellanSender::LogDatabasePath(), nth, FailingDisk::Fault::Once,
                                   FailingDisk::Failing::Reads);
            const LogQueue opened(AnalyticsSkellanSender::LogDatabasePath());
            if (disk.Failures() == 0) break;
        }
        EXPECT_FALSE(IsSetAside()) << rows;
        EXPECT_EQ(Queue().Count(), rows);
    }
    EXPECT_THAT(WaitingInTheFile(), Contains("waiting"));
}

TEST_F(EventLog, InAConsentCountryNothingLeavesBeforeTheTermsAreAgreed) {
    device::Script::Always("system.locale", "de_DE");
    test::StartUp();
    EXPECT_FALSE(LogEvent("early", ANALYTICS_TYPE::ALL));
    test::PauseAndResume();
    test::RunFor(3);
    // This covers all paths, so even the time service must not be asked before the terms are
    // agreed.
    EXPECT_THAT(server.Requests(), IsEmpty());
    for (const char* call : {"appServices.logEvent", "attribution.start", "attribution.sendEvent"})
        EXPECT_THAT(test::Calls(call), IsEmpty()) << call;

    Platform::SetIsTOSAgreed(true);
    ASSERT_TRUE(test::RunUntil([&] { return !Uploads("TOS_Agreed").empty(); }));
    // The early event was refused, not put aside, so agreeing later does not send it.
    EXPECT_THAT(Uploads("early"), IsEmpty());
    // Collection is switched off at the start and on once the terms are agreed.
    EXPECT_THAT(test::Calls("appServices.setCollectionEnabled"), ElementsAre("no", "yes"));
    EXPECT_EQ(device::Journal::Count("attribution.start"), 1);

    Platform::SetIsTargetingAdsAgreed(false);
    EXPECT_EQ(device::Journal::Count("attribution.stop"), 1);
}

}  // namespace
