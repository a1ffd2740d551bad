// Which of the once-a-day popups are due. Each popup writes its own keys.
#pragma once

#include "data/stored_day.h"

namespace DailyOffers {

inline constexpr StoredDay kLastMission{"MISSION_TIME"};
inline constexpr StoredDay kLastReward{"REWARD_TIME"};
inline constexpr StoredDay kLastSpin{"REWARD_BNOUS_TIME"};
// How many of the daily rewards have been taken.
inline constexpr char kRewardDayKey[] = "REWARD_DAY";
inline constexpr int kRewardDays = 7;

enum class Gift { None, Reward, Spinner };

// From the day after the installation on.
bool IsMissionDue();
bool IsRewardDue();
// The main screen's: the reward from the day after the installation on, and the spinner once all rewards are taken.
Gift DueGift();

}  // namespace DailyOffers
