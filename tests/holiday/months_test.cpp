/*
 * Checks how cleared missions become marked days, what a new month wipes and which day the
 * calendar opens on. The state lies in the preferences and in the levels and bonus flags looked up
 * by month, so the tests fill these, run a check and read them back. A reset depends on the month
 * noted by an earlier check, which is why each reset case runs CheckMonthRange twice, with the
 * clock moved in between.
 */
#include <gmock/gmock.h>

#include "data/levels/data_container.h"
#include "engine/io/prefs.h"
#include "engine/time/clock.h"
#include "holiday/calendar/calendar_dates.h"
#include "holiday/missions/mission_days.h"
#include "holiday/missions/reset_daily_mission_helper.h"

namespace {

using namespace DailyMissions;
using namespace GameUtility;

TEST(MissionDays, ADayIsMarkedOnlyWhenAllThreeOfItsMissionsAreCleared) {
    Root::SetPostfix("MASTER");
    // Indexes count from 0 with three to a day, so 3, 4 and 5 are day 2 of March. The count is
    // still expected to be 0 before the third one is cleared, and the order of clearing does not
    // matter.
    for (const int levelIdx : {5, 4, 3}) {
        EXPECT_EQ(GetHMClearDays(3), 0);
        FindLevel(3, levelIdx)->record().isClear = true;
        CheckHolidayMissionDayClearWithLevelIndex(3, levelIdx);
    }
    EXPECT_TRUE(Prefs::HasKey("HM_DayClear_3_2"));
    EXPECT_EQ(GetHMClearDays(3), 1);

    // 92 / 3 + 1 = 31, the last mission of January. In February 86 would fall on day 29, which
    // 2026 does not have, so it gives -1.
    EXPECT_EQ(ConvertHMLevelIndexToHMDay(1, 92), 31);
    EXPECT_EQ(ConvertHMLevelIndexToHMDay(2, 86), -1);
    EXPECT_EQ(ConvertHMLevelIndexToHMDay(2, -1), -1);
}

TEST(MonthlyReset, KeepsOnlyWhatCanStillBePlayed) {
    Root::SetPostfix("MASTER");
    // In turn: the next month, a jump over a month, a new year, and the following month a year
    // later. Day marks stay for the current and previous month within one year; the previous
    // month's bonuses stay only if no month was skipped.
    const struct {
        DateTime checked, now;
        std::vector<int> monthsWithDays;
        bool keepsPreviousBonuses;
    } cases[] = {
        {{2026, 3, 31}, {2026, 4, 1}, {3, 4}, true},
        {{2026, 3, 31}, {2026, 6, 1}, {5, 6}, false},
        {{2026, 12, 31}, {2027, 1, 1}, {}, false},
        {{2026, 3, 31}, {2027, 4, 1}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now.Format("yyyy-MM"));
        Clock::Set(c.checked);
        // Notes the old month, so that the second check has something to compare the new date
        // with.
        ResetDailyMissionHelper::CheckMonthRange(1);
        // Every month is filled alike, even with a day 31 it may not have, so whatever is missing
        // afterwards was wiped by the second check.
        for (int month = 1; month <= 12; ++month) {
            Prefs::SetInt(DayClearKey(month, 31), 1);
            BonusDoneFlags(month) = std::vector{true};
            FindLevel(month, 0)->SetRecord({.isClear = true, .board = "ABCDEF", .category = 4});
        }

        Clock::Set(c.now);
        ResetDailyMissionHelper::CheckMonthRange(1);

        const int current = c.now.Month(), previous = GetPreviousMonth(current);
        std::vector<int> monthsWithDays;
        for (int month = 1; month <= 12; ++month)
            if (GetHMClearDays(month) > 0) monthsWithDays.push_back(month);
        EXPECT_EQ(monthsWithDays, c.monthsWithDays);
        EXPECT_EQ(BonusDoneFlags(current), std::vector{false});
        EXPECT_EQ(BonusDoneFlags(previous), std::vector{c.keepsPreviousBonuses});
        // The previous month's levels stay cleared in every case, even where its day marks are
        // gone.
        EXPECT_TRUE(FindLevel(previous, 0)->record().isClear);

        ASSERT_TRUE(FindLevel(current, 0)->LoadContext());
        const Data::LevelRecord& stored = FindLevel(current, 0)->record();
        EXPECT_FALSE(stored.isClear);
        // The reset puts "NONE" in place of the board but leaves the category, here the 4 set
        // above.
        EXPECT_EQ(stored.board, "NONE");
        EXPECT_EQ(stored.category, 4);
    }
}

TEST(MonthlyReset, TheFirstCheckAndLaterOnesInItsMonthResetNothing) {
    Root::SetPostfix("MASTER");
    FindLevel(3, 0)->record().isClear = true;
    // The first round has no noted month to compare with, the second finds the same month. The
    // month noted is 3, not the 5 passed in.
    for (int check = 0; check < 2; ++check) ResetDailyMissionHelper::CheckMonthRange(5);
    EXPECT_TRUE(FindLevel(3, 0)->record().isClear);
    EXPECT_EQ(Prefs::GetInt("DM_CURRENT_MONTH"), 3);
    EXPECT_EQ(Prefs::GetInt("DM_CURRENT_YEAR"), 2026);
}

TEST(CalendarDates, TheCalendarOpensOnADayThatExists) {
    // A request is a month and a day. December asked for in January means last year's; a day of -1
    // or past the end becomes the month's last, so 30 gives 29 in February 2028, and 0 becomes the
    // first. In March, months 1 and 13 are neither the current nor the previous month and give
    // today.
    const struct {
        DateTime today;
        CalendarSceneParam request;
        DateTime expected;
    } cases[] = {
        {{2026, 3, 10}, {}, {2026, 3, 10}},      {{2027, 1, 5}, {12, 15}, {2026, 12, 15}},
        {{2026, 3, 31}, {2, -1}, {2026, 2, 28}}, {{2028, 3, 1}, {2, 30}, {2028, 2, 29}},
        {{2026, 3, 10}, {3, 0}, {2026, 3, 1}},   {{2026, 3, 10}, {1, 4}, {2026, 3, 10}},
        {{2026, 3, 10}, {13, 4}, {2026, 3, 10}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TargetDate(c.request, c.today).Format("yyyy-MM-dd"), c.expected.Format("yyyy-MM-dd"));
}

}  // namespace
