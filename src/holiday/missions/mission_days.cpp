/*
 * Converts between days and level indexes, finds levels, and keeps the marks of cleared days.
 * Levels and bonus flags are stored by odd or even month, but the day marks have a key for each
 * month and day.
 */
#include "holiday/missions/mission_days.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/levels/data_container.h"
#include "data/system_config.h"
#include "engine/io/prefs.h"
#include "engine/time/clock.h"

namespace DailyMissions {

// Neighbouring months differ in parity, December and January included, so the two months that the
// calendar offers do not share a list.
std::vector<Data::Level>& GetLevelsByMonth(int month) {
    return IsOdd(month) ? Root::Data().oddMonthDailyMissions : Root::Data().evenMonthDailyMissions;
}

std::optional<std::vector<bool>>& BonusDoneFlags(int month) {
    return IsOdd(month) ? GetSaveData().isBonusDoneOddMonth : GetSaveData().isBonusDoneEvenMonth;
}

Data::Level* FindLevel(int month, int levelIdx) {
    if (month < 1 || month > 12) return nullptr;
    auto& levels = GetLevelsByMonth(month);
    return levelIdx >= 0 && levelIdx < std::ssize(levels) ? &levels[levelIdx] : nullptr;
}

std::string DayClearKey(int month, int day) { return fmt::format("HM_DayClear_{0}_{1}", month, day); }

std::string GetDayClearKey(int day) { return fmt::format("HM_DayClear_{0}", day); }

// The key's presence is the mark; its value is not read.
bool IsDayClear(int month, int day) { return Prefs::HasKey(DayClearKey(month, day)); }

int RewardDays(int month) {
    return std::min(GameUtility::GetHMClearDays(month), SystemConfig::DailyMissionRewardDaysRange);
}

}  // namespace DailyMissions

namespace GameUtility {

using namespace DailyMissions;

int ConvertHMLevelIndexToHMDay(int month, int lvIdx) {
    // Index 14 gives 14 / 3 = 4, so day 5; index 93 gives day 32 and so -1. The test for a
    // negative index is needed because -1 / 3 rounds to 0, which would pass as day 1.
    const int day = ConvertIndexToDay(lvIdx / DAY_MISSION_COUNT);
    return lvIdx >= 0 && day <= DateTime::DaysInMonth(Clock::Today().Year(), month) ? day : -1;
}

void CheckHolidayMissionDayClearWithLevelIndex(int month, int lvIdx) {
    const int day = ConvertHMLevelIndexToHMDay(month, lvIdx);
    if (day < START_DAY) return;
    for (int mission = 0; mission < DAY_MISSION_COUNT; ++mission) {
        const Data::Level* level = FindLevel(month, ConvertDayToStartLevelIndex(day) + mission);
        // A single mission that is missing or not cleared leaves the day unmarked.
        if (!level || !level->record().isClear) return;
    }
    Prefs::SetInt(DayClearKey(month, day), 1);
}

int GetHMClearDays(int month) {
    int count = 0;
    // Running to 31 suits shorter months too, as days without a key add 0.
    for (int day = START_DAY; day <= kLongestMonth; ++day) count += IsDayClear(month, day);
    return count;
}

}  // namespace GameUtility
