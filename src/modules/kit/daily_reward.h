#pragma once

// The bookkeeping of a row of daily rewards, in the preference store. Days count from 1.
namespace Kestrova::DailyReward {

// The next reward is due after 24 hours, or on the next date.
enum class TIME_TYPE { HOUR_24, DAY_1 };

inline constexpr int kNoDayLeft = -1;

// After the last day the row starts again.
inline bool isRepeatDailyReward = false;
// A day that the player missed is offered next instead of being lost.
inline bool isProgressive = false;
inline TIME_TYPE timeType = TIME_TYPE::HOUR_24;
inline int limit = 7;

bool IsRewardDay();
// The day to hand out now, or kNoDayLeft. A repeating row that has run out is reset by this.
int GetRewardDay();
bool HasRecivedReward(int rewardDay);
void MarkTodayReward();
void ResetRewardDays();

}  // namespace Kestrova::DailyReward
