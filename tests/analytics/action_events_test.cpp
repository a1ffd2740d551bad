/*
 * Feeds values and running time into action events and compares the events that are recorded or
 * the counters that are stored. Where a test needs earlier totals, dates or remote settings, it
 * puts them in place before the start, so that counting goes on from them. Pauses and clock
 * changes then show which time counts and when a day ends.
 */
#include "analytics/actions/action_event_manager.h"
#include "analytics/actions/periodic_timer.h"
#include "analytics/actions/play_time_events.h"
#include "engine/io/prefs.h"
#include "platform/profile.h"
#include "started_game.h"

namespace {

using test::RecordedEvents;

TEST(ActionEvents, EachModeSendsItsThresholds) {
    auto& events = RecordedEvents::Add();
    const struct {
        const char* key;
        bool interpolates, fits;
        std::vector<std::string> expected;
    } cases[] = {{"all", true, false, {"all_10(v1=1)", "all_20(v1=1)", "all_30(v1=1)"}},
                 {"fit", false, true, {"fit_20(v1=1)", "fit_30(v1=1)"}},
                 {"exact", false, false, {"exact_30(v1=1)"}}};
    for (const auto& c : cases) {
        ActionEventBase event({.key = c.key,
                               .allowedPostfixes = {10, 20, 30},
                               .usePostfix = true,
                               .useInterpolation = c.interpolates,
                               .useFitToAllowedPostfix = c.fits});
        // From 9 to 25, interpolation sends both 10 and 20, fitting sends only 20, the highest
        // threshold reached, and an exact match sends nothing. The repeated 25 adds nothing, and
        // the 10 that follows is a step back, so it is not sent even where it matches. Beyond 30
        // there is no threshold left for 99.
        for (const int value : {9, 25, 25, 10, 26, 30, 99}) event.SetValue(value);
        EXPECT_EQ(events.Take(), c.expected);
    }
}

TEST(ActionEvents, CoinPricesAddUpInHundredths) {
    auto& events = RecordedEvents::Add();
    test::StartUp();
    // Each 1.99 adds 199, so the sums are 199, 398 and 597. The second sum also brings the
    // companion event, and the third passes the threshold of 500.
    for (int i = 0; i < 3; ++i) ActionEventManager::AddPrice(AEO_Events::GAIN_COIN_PRICE, 1.99f);
    EXPECT_THAT(events.Take("AEO_GETC"), ElementsAre("AEO_GETC(v1=199)", "AEO_GETC(v1=398)", "AEO_GETC_CV30(v1=1)",
                                                     "AEO_GETC(v1=597)", "AEO_GETC_500(v1=1)"));
}

TEST(ActionEvents, ACompanionFiresOnceAtTheRemoteBoundaryAndOnlyOnTheFirstDay) {
    // The entry for an unknown key comes first, and it must not keep the one behind it from being
    // applied.
    device::Script::Always("remoteConfig.value.ActionEventConfigDataSet",
                           R"([{"key":"nobody"},{"key":"AEO_LEVEL_CV30","cv30BoundaryValue":2}])");
    auto& events = RecordedEvents::Add();
    test::StartUp();
    // The first clear leaves the total at 1, the second reaches the boundary of 2 and fires, and
    // the third must not fire again.
    for (const size_t expected : {0, 1, 0}) {
        ActionEventManager::AddValue(AEO_Events::CLEAR_LEVEL, 1);
        EXPECT_EQ(events.Take("AEO_LEVEL_CV30").size(), expected);
    }
    Clock::Set(Clock::Now().AddDays(1.1));
    ActionEventManager::AddValue(AEO_Events::VIDEO, 1);
    EXPECT_THAT(events.Take(), ElementsAre("AEO_RVADS(v1=1)", "AEO_RVADS_1(v1=1)"));
}

TEST(ActionEvents, AnInstallTimeLimitCountsTheHoursThatPassedAcrossTheSpringChange) {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", true);
    // Noon in winter time, and half past noon the next day in summer time: 23.5 hours later.
    Prefs::SetString("InstallTime", "2026-03-28+11%3a00%3a00+GMT");
    Clock::Set({2026, 3, 29, 12, 30});
    // Comparing local clock times would give 24.5 hours and exceed the limit of one day.
    const ActionEventBase firstDay(
        {.key = "first_day", .type = ActionEventType::INST, .timeLimit = std::chrono::days(1)});
    EXPECT_FALSE(firstDay.IsTimeout());
    EXPECT_EQ(ActionEventBase::SinceInstallTime(), std::chrono::minutes(23 * 60 + 30));
}

TEST(ActionEvents, AFailedFetchFallsBackOnTheStoredSettings) {
    device::Script::Always("remoteConfig.fetch", "throttled");
    Prefs::SetString("ActionEventConfigDataSet", R"([{"key":"AEO_SESS_CV30","cv30BoundaryValue":7}])");
    test::StartUp();
    const auto& config = ActionEventManager::GetActionEvent("AEO_SESS_CV30")->Config;
    ASSERT_TRUE(config);
    EXPECT_EQ(config->cv30BoundaryValue, 7);
}

TEST(ActionEvents, PlayTimeAddsUpAcrossRunsAndStandsStillInAPause) {
    Prefs::SetFloat("AEO_PTIME_Accumultated", 590);
    Prefs::SetFloat("24SessionTime", 110);
    test::StartUp();
    // Play time goes from 590 to 596 seconds and session time from 110 to 116. The six paused
    // seconds would lift the first over 600 if they counted. Five more seconds after the pause
    // make 601 and 121, which are 10 and 2 full minutes.
    test::RunFor(6);
    Application::ReportPause(true);
    test::RunFor(6);
    EXPECT_EQ(Prefs::GetInt("AEO_PTIME_Value"), 0);
    EXPECT_EQ(Prefs::GetInt("AEO_SKAN_SendValue"), 1);
    Application::ReportPause(false);
    test::RunFor(5);
    EXPECT_EQ(Prefs::GetInt("AEO_PTIME_SendValue"), 10);
    EXPECT_EQ(Prefs::GetInt("AEO_SKAN_SendValue"), 2);
}

TEST(ActionEvents, TheConversionValueStepsAtTheKnownMinutes) {
    // Each pair holds the first minute at which a value is reached. At 14 minutes, or 840 seconds,
    // it is 13, and at 839 seconds it must still be lower.
    const std::pair<int, int> steps[] = {{1, 1}, {11, 11}, {14, 13}, {26, 20}, {118, 36}, {718, 55}, {1539, 63}};
    for (const auto& [minutes, value] : steps) {
        EXPECT_EQ(GetPlayConversionValue(minutes * 60.f), value);
        EXPECT_LT(GetPlayConversionValue(minutes * 60.f - 1), value);
    }
}

TEST(ActionEvents, ADailyCounterStartsAgainAfterMidnightEvenWithAnUnreadableDate) {
    Prefs::SetString("PC_1_0_0_From", "soon");
    ActionEventManager::SetActionEvent(
        std::make_unique<ActionEventBase>(ActionEventSettings{.key = "daily", .type = ActionEventType::DAILY}));
    ActionEventManager::BeforeSceneLoad();
    ActionEventManager::AddValue("daily", 4);
    test::RunFor(11);
    EXPECT_EQ(Prefs::GetInt("daily_Value"), 4);
    // One second past midnight is enough for a new day, and the stored start is then midnight
    // itself, not the moment of the check.
    Clock::Set(DateTime(2026, 3, 11, 0, 0, 1));
    test::RunFor(11);
    EXPECT_EQ(Prefs::GetInt("daily_Value"), 0);
    EXPECT_EQ(Prefs::GetString("PC_1_0_0_From"), "2026-03-11 00:00:00");
}

TEST(ActionEvents, TheStandAloneConversionValueBeginsAtZero) {
    auto& events = RecordedEvents::Add();
    Prefs::SetFloat("24SessionTime", 55);
    Skan::Begin();
    EXPECT_FALSE(Prefs::HasKey("ConversionValue"));
    // The stored 55 seconds and these 66 make 121, so the values 0, 1 and 2 are sent, and the
    // preference is left one ahead of the last of them.
    test::RunFor(66);
    EXPECT_THAT(events.Take(), ElementsAre("AEO_SKAN_0(v1=1)", "AEO_SKAN_1(v1=1)", "AEO_SKAN_2(v1=1)"));
    EXPECT_EQ(Prefs::GetInt("ConversionValue"), 3);
}

}  // namespace
