/*
 * Polls a list of conditions from one routine that lives as long as the app. Each condition
 * compares the clock with a date kept in a preference under its own key, so a period goes on
 * across runs.
 */
#include "analytics/actions/periodic_timer.h"

#include <fmt/format.h>

#include <list>

#include "engine/tasks/waits.h"
#include "engine/time/clock.h"
#include "platform/profile.h"
#include "platform/util/prefs_util.h"
#include "platform/util/safe_convert_util.h"

DateTime PeriodicCondition::From() const {
    const auto stored = DateTime::Parse(Prefs::GetString(FromKey()), SafeConvertUtil::DATETIME_FORMAT);
    return stored ? *stored : Profile::InstallTime().Date();
}

void PeriodicCondition::SetFrom(DateTime from) const {
    PrefsUtil::SetDateTime(FromKey(), from);
    Prefs::Save();
}

// The start is normally a midnight, so a period of one day ends just after the next midnight, not
// 24 hours after the last call.
bool PeriodicCondition::IsOnTime() const { return Clock::Now() - From() > Period; }

void PeriodicCondition::Check() const {
    if (!IsOnTime()) return;
    OnTimeCallback.Raise();
    SetFrom(Clock::Today());
}

namespace PeriodicTimer {
namespace {

constexpr float kSecondsBetweenChecks = 10;

// A list, so that a callback may add a condition.
std::list<PeriodicCondition> conditions;

Routine CheckForever() {
    for (;;) {
        Check();
        co_await Delay(kSecondsBetweenChecks);
    }
}

}  // namespace

void Add(TimeSpan period, Action callback) {
    // Periods with the same key share one condition and one stored date.
    const std::string key = PeriodToKey(period);
    auto condition = std::ranges::find(conditions, key, &PeriodicCondition::key);
    // insert returns the new element, so both paths subscribe to a valid condition.
    if (condition == conditions.end()) condition = conditions.insert(condition, {key, period, {}});
    condition->OnTimeCallback.Subscribe(Owner::App(), std::move(callback));
}

std::string PeriodToKey(TimeSpan period) {
    // Parts of a minute are cut off. 1500 minutes give "PC_1_1_0".
    const auto minutes = static_cast<int64_t>(TotalMinutes(period));
    return fmt::format("PC_{}_{}_{}", minutes / (24 * 60), minutes / 60 % 24, minutes % 60);
}

void Start() { StartRoutine(Owner::App(), CheckForever()); }

void Check() {
    for (const PeriodicCondition& condition : conditions) condition.Check();
}

}  // namespace PeriodicTimer
