/*
 * Sends events through the analytics facade and compares, as text, what recording senders
 * received. A test adds its recorder before it acts, because an event reaches the senders that are
 * registered when it goes out. Take hands over what has gathered and removes it, so a second Take
 * shows just the newer events; with a text it picks the matching ones. Start-up, frames and pauses
 * are driven by hand, which fixes when queued events are let through.
 */
#include <thread>

#include "analytics/app_services/push_registration.h"
#include "analytics/core/backup_handler.h"
#include "engine/io/prefs.h"
#include "platform/profile.h"
#include "started_game.h"

namespace {

using AnalyticsHelper::LogEvent;
using test::RecordedEvents;

TEST(Analytics, TheMaskChoosesTheSendersAndNamesAreCleaned) {
    auto& log = RecordedEvents::Add(ANALYTICS_TYPE::SKELLAN);
    auto& attribution = RecordedEvents::Add(ANALYTICS_TYPE::ATTRIBUTION);
    // A type has one sender at most, so the second one for the same type is refused.
    EXPECT_FALSE(AnalyticsHelper::AddSender(std::make_shared<RecordedEvents>(ANALYTICS_TYPE::SKELLAN)));
    // Turkish writes a decimal comma. The expected v2=1.5 shows that numbers don't follow the
    // device's locale.
    device::Script::Always("system.locale", "tr_TR");

    // The blank, the two-byte ô and the exclamation mark each become one underscore. Without a
    // mask the event goes to the first recorder but not to the attribution one.
    LogEvent("well dône!", {3, 1.5f, EventValue()});
    LogEvent("both", ANALYTICS_TYPE::ALL, {{"a-b", "1"}, {"c", "2"}});
    LogEvent("neither", ANALYTICS_TYPE::APP_ANALYTICS);
    // SetValues numbers its values from v1, a name that is already taken here. Both senders fail
    // on the event, hence the two logged failures, yet the call returns true.
    EXPECT_TRUE(LogEvent("clash", ANALYTICS_TYPE::ALL, EventParameters().Add("v1", "x").SetValues({1})));

    EXPECT_THAT(log.Take(), ElementsAre("well_d_ne_(v1=3,v2=1.5,v3=)", "both(c=2,a_b=1)"));
    EXPECT_THAT(attribution.Take(), ElementsAre("both(c=2,a_b=1)"));
    EXPECT_EQ(test::Logged("sender.AnalyticsType_failed"), 2);
}

TEST(Analytics, QueriesKeepTheirOrderAndTextsAreCutByCharacter) {
    using namespace AnalyticsUtils;
    // A known key gets its new value in place, and a new one goes to the end.
    EXPECT_EQ(AddDict2Uri("http://h/?a=1&b=2", {{"c", "3"}, {"a", "4"}}), "http://h/?a=4&b=2&c=3");
    // A repeated key empties the whole result instead of keeping one of the values.
    EXPECT_EQ(ConvertUriQuery2Dict("?a=1&a=2").size(), 0u);
    // The limit of 4 includes the ending: three characters and the underscore. Each of these
    // characters takes three bytes, so counting bytes would cut one apart.
    EXPECT_EQ(TruncateText("가나다라마", 4, "_"), "가나다_");
    // A length that divides evenly leaves an empty last part.
    EXPECT_THAT(SplitStrByPartLen("가나다라", 2), ElementsAre("가나", "다라", ""));
}

TEST(Analytics, OtherThreadsEventsWaitForTheResume) {
    auto& events = RecordedEvents::Add();
    test::BeginStartUp();
    const auto work = [](int id) {
        for (int i = 0; i < 20; ++i) {
            LogEvent(fmt::format("worker{}", id), {i});
            AnalyticsHelper::SetUserProperty("OrvaneId", "x");
            Debugger::Warning("from a worker");
        }
        AppServicesInitializer::OnPushTokenReceived("pushed");
    };
    {
        // The threads are joined at the end of this block, so both have sent everything before the
        // next frames run.
        const std::jthread first(work, 1), second(work, 2);
        test::RunFrames(20);
    }
    test::RunFrames(2);
    EXPECT_EQ(AppServicesInitializer::DeviceToken(), "pushed");
    EXPECT_THAT(events.Take("worker"), IsEmpty());

    test::PauseAndResume();
    const auto arrived = events.Take("worker2");
    ASSERT_EQ(arrived.size(), 20u);
    EXPECT_EQ(arrived.back(), "worker2(v1=19)");
}

TEST(Analytics, OneStageIsOpenAtATimeAndTheFirstLevelsFormAFunnel) {
    auto& events = RecordedEvents::Add();
    EXPECT_FALSE(AnalyticsHelper::EndStageEvent(true, 0, 0, 1));
    EXPECT_TRUE(AnalyticsHelper::StartStageEvent("five", 5));
    EXPECT_TRUE(AnalyticsHelper::EndStageEvent(true, 0, 0, 5));
    EXPECT_TRUE(AnalyticsHelper::StartStageEvent("six", 6));
    // A stage is still open, so this start is refused and sends no level_start.
    EXPECT_FALSE(AnalyticsHelper::StartStageEvent("two", 2));
    EXPECT_TRUE(AnalyticsHelper::EndStageEvent(false, 0, 0, 2));
    EXPECT_THAT(events.Take(),
                ElementsAre("enter_level5(v1=1)", "level_start(level_name=five)", "cleared_level5(v1=1)",
                            "level_end(level_name=five)", "level_start(level_name=six)", "level_end(level_name=two)"));
}

TEST(Analytics, AnAccountDeletionTellsItsReasonInPieces) {
    auto& events = RecordedEvents::Add();
    const std::string piece(64, 'x');
    AnalyticsHelper::LogAccountDeleteSucceed();
    // The reason has 66 characters and is cut at 64: v2 takes the first 64, v3 the other two, and
    // v4 stays empty.
    AnalyticsHelper::LogAccountDeleteFailed(piece + "yz");
    EXPECT_THAT(events.Take(), ElementsAre("account_deletion(v1=success,v2=,v3=,v4=)",
                                           "account_deletion(v1=fail,v2=" + piece + ",v3=yz,v4=)"));
}

TEST(Analytics, APauseEndsTheSessionAndItsTimeCountsOnce) {
    auto& events = RecordedEvents::Add();
    test::StartUp();
    test::RunFor(10);
    test::PauseAndResume();
    EXPECT_EQ(events.Take("session(").size(), 1u);
    // The tolerance takes in the start-up frames before the ten seconds. Time counted twice would
    // come to about 20.
    EXPECT_NEAR(Profile::AccumSessionTime(), 10.3, 0.5);
    EXPECT_EQ(Prefs::GetInt("AEO_SESS_Value"), 1);
}

TEST(Analytics, OnIOSEventsOfTheQuitAreKeptForTheNextStart) {
    auto& events = RecordedEvents::Add();
    BackupHandler::WantsToQuit();
    EXPECT_TRUE(LogEvent("android"));
    device::Script::Always("system.runtime", "ios");
    // False means not sent now: once the quit has begun, iOS events are stored instead.
    EXPECT_FALSE(LogEvent("first", {1, "a"}));
    EXPECT_FALSE(LogEvent("second", ANALYTICS_TYPE::ALL, EventParameters().Add("value", 2.5)));
    EXPECT_THAT(events.Take(), ElementsAre("android()"));

    device::Script::Always("system.runtime", "android");
    BackupHandler::AfterSceneLoad();
    EXPECT_THAT(events.Take(), ElementsAre("first(v1=1,v2=a)", "second(value=2.5)"));

    // This is valid JSON, but its entry is no event. The key must go all the same, or every later
    // start would meet it again.
    Prefs::SetString(BackupHandler::BACKUP_LOGS_OBJECT_KEY, "[7]");
    BackupHandler::AfterSceneLoad();
    EXPECT_THAT(events.Take(), IsEmpty());
    EXPECT_FALSE(Prefs::HasKey(BackupHandler::BACKUP_LOGS_OBJECT_KEY));
}

}  // namespace
