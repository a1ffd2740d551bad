#pragma once

#include <memory>

#include "engine/time/clock.h"

namespace Utility {

// A deadline on the device's local clock.
class Timer {
public:
    explicit Timer(DateTime destTime) : destTime(destTime) {}

    void Init(DateTime newDestTime) { destTime = newDestTime; }
    DateTime DestTime() const { return destTime; }
    std::string DestTimeString() const { return destTime.Format("yyyy/MM/dd HH:mm:ss"); }
    bool IsDone() const { return destTime <= Clock::Now(); }
    // Negative once the deadline has passed.
    TimeSpan Span() const { return destTime - Clock::Now(); }

    // "02:03:04". Whole days are not shown.
    std::string Display() const { return DisplayByFormat("{0:d2}:{1:d2}:{2:d2}"); }
    // {0}, {1} and {2} are hours, minutes and seconds; {0:d2} and {0:00} ask for two digits at least.
    std::string DisplayByFormat(std::string_view formatString) const;

private:
    DateTime destTime;
};

// Timers that outlast the run, each under its own key of the preference store.
namespace TimerManager {

void SetTimer(const std::string& key, DateTime destTime);
// Null when nothing readable is stored. A timer that was set in this run follows later settings.
std::shared_ptr<Timer> GetTimer(const std::string& key);

}  // namespace TimerManager
}  // namespace Utility
