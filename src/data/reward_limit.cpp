/*
 * A Core reads its counter and date from the preference store when it is built, then works on
 * these copies in memory until Save writes both back. Check asks the conditions that the caller
 * has set, and one that is not set does not hold the reward back.
 */
#include "data/reward_limit.h"

#include "engine/io/prefs.h"
#include "engine/time/clock.h"
#include "platform/diagnostics/debugger.h"
#include "platform/util/safe_convert_util.h"

namespace {

std::string CountKey(const std::string& key) { return fmt::format("RT_COUNT_{0}", key); }
std::string TimeKey(const std::string& key) { return fmt::format("RT_TIME_{0}", key); }

}  // namespace

RewardLimit& RewardLimit::Timer() {
    static RewardLimit timer;
    return timer;
}

RewardLimit::Core::Core(std::string key)
    : key(key), count(Prefs::GetInt(CountKey(key))), time(Prefs::GetString(TimeKey(key), kNoTime)) {}

bool RewardLimit::Core::Check() const {
    // An unset condition is skipped here, because the two checks below assert that theirs is set.
    return (!limitConditionByTime || CheckTimeLimit()) && (!limitConditionByCount || CheckCountLimit());
}

bool RewardLimit::Core::CheckTimeLimit() const {
    if (!Debugger::Assert(bool(limitConditionByTime), "RewardLimit _ limitConditionByTime is null")) return true;
    // With no date stored the condition is not even asked, so time cannot hold back the first
    // reward.
    if (time == kNoTime) return true;
    const auto date = SafeConvertUtil::ParseFreeForm(time);
    if (!date) Debugger::Warning("RewardLimit _ {} has the unreadable time {}", key, time);
    // An unreadable date passes like a missing one, after the warning.
    return !date || limitConditionByTime(Clock::Now() - *date);
}

bool RewardLimit::Core::CheckCountLimit() const {
    if (!Debugger::Assert(bool(limitConditionByCount), "RewardLimit _ limitConditionByCount is null")) return true;
    return limitConditionByCount(count);
}

void RewardLimit::Core::Reset() {
    count = 0;
    time = kNoTime;
}

// Without the time of day the span counts from midnight: set at 18:00 and checked at 20:00 the
// same day, the condition gets 20 hours, not 2.
void RewardLimit::Core::SetTimeNow() { time = Clock::Now().Format("yyyy/MM/dd"); }

void RewardLimit::Core::Save() const {
    Prefs::SetInt(CountKey(key), count);
    Prefs::SetString(TimeKey(key), time);
    Prefs::Save();
}
