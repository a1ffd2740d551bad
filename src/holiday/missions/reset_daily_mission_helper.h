#pragma once

// Starts the daily missions afresh when the month has changed. The month before stays playable within a year.
namespace ResetDailyMissionHelper {

inline constexpr char CURRENT_MONTH_KEY[] = "DM_CURRENT_MONTH";
inline constexpr char CURRENT_YEAR_KEY[] = "DM_CURRENT_YEAR";

// Before progress is shown. `bonusCount` is the number of bonuses on the reward bar.
void CheckMonthRange(int bonusCount);

}  // namespace ResetDailyMissionHelper
