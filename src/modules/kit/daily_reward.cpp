#include "modules/kit/daily_reward.h"

#include "engine/io/prefs.h"
#include "engine/time/clock.h"
#include "platform/diagnostics/debugger.h"
#include "platform/util/safe_convert_util.h"

namespace Kestrova::DailyReward {
namespace {

constexpr char kTimeKey[] = "KestrovaDailyRewardDateTime";

std::string MarkKey(int day) { return "KestrovaDailyReward" + std::to_string(day); }
std::optional<DateTime> LastRewardTime() { return SafeConvertUtil::ParseFreeForm(Prefs::GetString(kTimeKey)); }

int FirstOpenDay() {
    int day = 1;
    while (day <= limit && HasRecivedReward(day)) ++day;
    return day;
}

int DayByCalendar() {
    const auto last = LastRewardTime();
    if (!last) return 1;
    int highestMarked = -1;
    for (int day = 1; day <= limit; ++day)
        if (HasRecivedReward(day)) highestMarked = day;
    return highestMarked + static_cast<int>(TotalDays(Clock::Now() - *last));
}

}  // namespace

bool IsRewardDay() {
    const auto last = LastRewardTime();
    if (!last) return true;
    return timeType == TIME_TYPE::HOUR_24 ? last->AddDays(1) < Clock::Now() : last->Date() != Clock::Today();
}

int GetRewardDay() {
    Debugger::Assert(IsRewardDay(), "DailyReward.GetRewardDay : IsRewardDay false");
    if (const int day = isProgressive ? FirstOpenDay() : DayByCalendar(); day <= limit) return day;
    if (!isRepeatDailyReward) return kNoDayLeft;
    ResetRewardDays();
    return 1;
}

bool HasRecivedReward(int rewardDay) { return Prefs::GetInt(MarkKey(rewardDay)) > 0; }

void MarkTodayReward() {
    Prefs::SetInt(MarkKey(GetRewardDay()), 1);
    Prefs::SetString(kTimeKey, Clock::Now().Format("yyyy/MM/dd HH:mm:ss"));
    Prefs::Save();
}

void ResetRewardDays() {
    for (int day = 1; day <= limit; ++day) Prefs::SetInt(MarkKey(day), 0);
    Prefs::Save();
}

}  // namespace Kestrova::DailyReward
