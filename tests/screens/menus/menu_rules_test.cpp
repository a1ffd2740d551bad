/*
 * Checks three sets of menu rules by their results alone, with no screen built: which levels of a
 * list are open, which daily gift is due, and which version a store's answer names. The tests
 * don't depend on each other. The daily one works through the stored install time and preferences,
 * and writes all four values anew for each case, so that no case inherits from the one before.
 */
#include <gtest/gtest.h>

#include "engine/io/prefs.h"
#include "engine/time/clock.h"
#include "platform/profile.h"
#include "screens/daily/daily_offers.h"
#include "screens/main/store_version_check.h"
#include "screens/menu/list_rules.h"

namespace {

// In "xx-b-" the first uncleared level opens and locks what follows, the bonus level included. In
// "xxxb-" the bonus level opens and so does the level behind it. In "-x-" a cleared level still
// shows as locked, because the one before it is not cleared, yet it opens the next.
TEST(ListRulesWithoutEngine, LevelsOpenInOrderAndBonusLevelsHoldNothingUp) {
    // x is cleared, - is not, b is a bonus level that is not.
    const std::pair<std::string, std::string> cases[] = {
        {"---", "OLL"}, {"xx-b-", "CCOLL"}, {"xxxb-", "CCCOO"}, {"-x-", "OLO"}};
    for (const auto& [levels, expected] : cases) {
        std::vector<LevelInfo> infos;
        for (const char level : levels)
            infos.push_back({.isClear = level == 'x',
                             .mode = level == 'b' ? GameUtility::MODE::BONUS_CHALLENGE : GameUtility::MODE::DEFAULT});
        std::string states;
        // The state's number picks its letter, so the string must follow the order of EntryState:
        // 0 is O, 1 is C, 2 is L.
        for (const EntryState state : LevelStates(infos)) states += "OCL"[static_cast<int>(state)];
        EXPECT_EQ(states, expected) << levels;
    }
}

TEST(DailyOffers, TheRewardRunsSevenDaysAndThenTheSpinnerComesOnceADay) {
    using enum DailyOffers::Gift;
    // Plain text, so the test's clock has to stand on 10 March 2026.
    const char *today = "2026/03/10", *yesterday = "2026/03/09";
    const struct {
        // `rewardDay` counts from 0, and -1 means no reward yet: at 6 a reward is still due, at 7
        // the spinner takes over. A reward taken today holds back the spinner too. An unreadable
        // date counts as none, and one in the future, 12 March, gives nothing.
        int installDay, rewardDay;
        const char *lastReward, *lastSpin;
        DailyOffers::Gift due;
    } cases[] = {{10, -1, "NONE", "NONE", None},        {9, -1, "NONE", "NONE", Reward},
                 {9, -1, "garbage", "NONE", Reward},    {1, 6, today, "NONE", None},
                 {1, 6, yesterday, "NONE", Reward},     {1, 7, today, "NONE", None},
                 {1, 7, yesterday, today, None},        {1, 7, yesterday, "NONE", Spinner},
                 {1, 7, yesterday, yesterday, Spinner}, {1, 3, "2026/03/12", "NONE", None}};
    for (const auto& c : cases) {
        // Late in the evening: days are calendar days, not spans of 24 hours.
        Profile::SetInstallTime({2026, 3, c.installDay, c.installDay < 10 ? 23 : 0});
        Prefs::SetInt("REWARD_DAY", c.rewardDay);
        Prefs::SetString("REWARD_TIME", c.lastReward);
        Prefs::SetString("REWARD_BNOUS_TIME", c.lastSpin);
        EXPECT_EQ(DailyOffers::DueGift(), c.due) << "case " << &c - cases;
    }
}

TEST(StoreVersionCheck, ReadsTheVersionAndSurvivesPagesWithoutOne) {
    using namespace StoreVersionCheck;
    // The 7 ahead of the caption and the 1 inside the tag's attribute are traps: neither may be
    // taken for the version.
    EXPECT_EQ(VersionOnStorePage("7 <p>Current Version</p><span class=\"a1\">1.2.3</span>"), "1.2.3");
    EXPECT_EQ(VersionOnStorePage("Not found 404"), "");
    EXPECT_EQ(AppInfo::Parse(R"({"resultCount":1,"results":[{"version":"2.0"}]})")->results.at(0).version, "2.0");
    EXPECT_FALSE(AppInfo::Parse("<html>"));
}

}  // namespace
