#pragma once

// Which levels a day's missions are, and what is stored about days and months. Months and days count from 1.

#include <string>
#include <vector>

#include "data/levels/level_data.h"

namespace DailyMissions {

inline constexpr int START_DAY = 1;
inline constexpr int DAY_MISSION_COUNT = 3;
inline constexpr int kLongestMonth = 31;

constexpr int ConvertIndexToDay(int index) { return index + START_DAY; }
constexpr int ConvertDayToIndex(int day) { return day - START_DAY; }
constexpr int ConvertDayToStartLevelIndex(int day) { return ConvertDayToIndex(day) * DAY_MISSION_COUNT; }
constexpr int GetPreviousMonth(int month) { return month == 1 ? 12 : month - 1; }
constexpr bool IsOdd(int month) { return month % 2 == 1; }
// A day's missions get harder one by one.
constexpr GameUtility::DIFFICULTY DifficultyOf(int levelIdx) {
    return GameUtility::DIFFICULTY{levelIdx % DAY_MISSION_COUNT};
}

// All odd months share one list of levels and one of paid bonuses, and all even months the others.
std::vector<Data::Level>& GetLevelsByMonth(int month);
std::optional<std::vector<bool>>& BonusDoneFlags(int month);
// Null for a month or an index that does not exist, or a mission that the level file lacks.
Data::Level* FindLevel(int month, int levelIdx);

std::string DayClearKey(int month, int day);
// Of a day in no particular month.
std::string GetDayClearKey(int day);
bool IsDayClear(int month, int day);

// The month's cleared days, as far as its reward bar reaches.
int RewardDays(int month);

}  // namespace DailyMissions

namespace GameUtility {

// -1 when the month has no such day this year.
int ConvertHMLevelIndexToHMDay(int month, int lvIdx);
// After a clear: marks the level's day when all its missions are cleared.
void CheckHolidayMissionDayClearWithLevelIndex(int month, int lvIdx);
int GetHMClearDays(int month);

}  // namespace GameUtility
