#pragma once

#include <string>

#include "engine/time/clock.h"

// With the device's decimal separator.
std::string TwoLocalDecimals(double number);

// The stopwatch of the common logs.
class ChanceClock {
public:
    void WorkOn() { chanceWatch.Start(); }
    void Stop() { chanceWatch.Stop(); }
    void ResetAll() { chanceWatch.Reset(); }

    bool IsTicking() const { return chanceWatch.IsRunning(); }
    double GetSeconds() const { return chanceWatch.Elapsed().count(); }
    std::string CalcTime() const { return TwoLocalDecimals(GetSeconds()); }

private:
    Stopwatch chanceWatch;
};
