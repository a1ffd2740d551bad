#pragma once

#include <optional>

#include "engine/time/date_time.h"

// The frame loop's time, in seconds. On a virtual clock all of it advances by 1/60 s a frame.
namespace Time {

// Safe from any thread.
int FrameCount();

// Game time: multiplied by the scale, and capped after a long frame. Constant within a frame.
float Delta();
double Now();
float Scale();
void SetScale(float scale);

float UnscaledDelta();
double Unscaled();

// Since the start, read at the moment of the call; runs on while the game is paused. Safe from any thread.
double Real();

}  // namespace Time

// The device's calendar clock. Safe from any thread.
namespace Clock {

DateTime Now();
DateTime UtcNow();
inline DateTime Today() { return Now().Date(); }
// By the zone's rules at that moment, which may differ from today's across summer time.
DateTime ToLocal(DateTime utc);
DateTime ToUniversal(DateTime local);

// Sets the local time; the clock runs on from there with Time::Real.
void Set(DateTime now);

}  // namespace Clock

// Measures Time::Real.
class Stopwatch {
public:
    static Stopwatch Started();

    void Start();
    void Stop();
    // Stops and goes back to zero.
    void Reset();
    void Restart();

    bool IsRunning() const { return startedAt.has_value(); }
    TimeSpan Elapsed() const;

private:
    double banked = 0;
    std::optional<double> startedAt;
};
