#pragma once

#include "engine/base/event.h"
#include "engine/time/date_time.h"

// The callbacks of one period, and the stored local date from which it is measured.
struct PeriodicCondition {
    std::string FromKey() const { return key + "_From"; }
    // Until a readable one is stored, the day of the installation.
    DateTime From() const;
    void SetFrom(DateTime from) const;

    bool IsOnTime() const;
    // When the period is over, calls back and starts again from today's midnight.
    void Check() const;

    std::string key;
    TimeSpan Period;
    Event<> OnTimeCallback;
};

// Calls back once in each period of calendar time, also across runs.
namespace PeriodicTimer {

void Add(TimeSpan period, Action callback);
// "PC_1_0_0": days, hours and minutes.
std::string PeriodToKey(TimeSpan period);

// Checks now, and every ten seconds from then on.
void Start();
void Check();

}  // namespace PeriodicTimer
