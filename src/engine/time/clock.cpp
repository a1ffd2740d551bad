#include "engine/time/clock.h"

#include <algorithm>
#include <atomic>
#include <ctime>
#include <mutex>

#include "engine/time/frame_clock.h"

namespace {

// After a stall the game goes on from where it was, rather than leaping over its animations.
constexpr double kLongestFrame = 1.0 / 3;

struct FrameTimes {
    double now = 0, delta = 0;
    double unscaled = 0, unscaledDelta = 0;
    float scale = 1;
};

// The calendar clock showed `utc` when Time::Real was `real`.
struct ClockSetting {
    DateTime utc;
    double real;
};

FrameTimes frame;
std::atomic<int> frameCount = 0;
std::atomic<bool> isTimeVirtual = false;
std::atomic<double> startedAt = 0;

std::mutex settingMutex;
std::optional<ClockSetting> setting;

double SteadySeconds() { return TimeSpan(std::chrono::steady_clock::now().time_since_epoch()).count(); }

DateTime SystemUtc() {
    return DateTime::FromUnixSeconds(TimeSpan(std::chrono::system_clock::now().time_since_epoch()).count());
}

TimeSpan UtcOffsetAt(DateTime utc) {
    const auto seconds = static_cast<std::time_t>(utc.UnixSeconds());
    std::tm local{};
    tzset();
    localtime_r(&seconds, &local);
    return TimeSpan(local.tm_gmtoff);
}

void SetClock(std::optional<ClockSetting> newSetting) {
    const std::lock_guard lock(settingMutex);
    setting = newSetting;
}

}  // namespace

void engine::StartTime(bool isVirtual) {
    frame = {};
    frameCount = 0;
    isTimeVirtual = isVirtual;
    startedAt = SteadySeconds();
    SetClock(isVirtual ? std::optional(ClockSetting{SystemUtc(), 0}) : std::nullopt);
}

void engine::AdvanceTime() {
    ++frameCount;
    const double real = Time::Real();
    frame.unscaledDelta = isTimeVirtual ? 1.0 / kVirtualFrameRate : real - frame.unscaled;
    frame.unscaled = real;
    frame.delta = std::min(frame.unscaledDelta, kLongestFrame) * frame.scale;
    frame.now += frame.delta;
}

int Time::FrameCount() { return frameCount; }
float Time::Delta() { return static_cast<float>(frame.delta); }
double Time::Now() { return frame.now; }
float Time::Scale() { return frame.scale; }
void Time::SetScale(float scale) { frame.scale = std::max(0.f, scale); }
float Time::UnscaledDelta() { return static_cast<float>(frame.unscaledDelta); }
double Time::Unscaled() { return frame.unscaled; }

double Time::Real() {
    return isTimeVirtual ? static_cast<double>(frameCount) / engine::kVirtualFrameRate : SteadySeconds() - startedAt;
}

DateTime Clock::UtcNow() {
    const std::lock_guard lock(settingMutex);
    return setting ? setting->utc.AddSeconds(Time::Real() - setting->real) : SystemUtc();
}

DateTime Clock::Now() { return ToLocal(UtcNow()); }

DateTime Clock::ToLocal(DateTime utc) { return utc + UtcOffsetAt(utc); }

DateTime Clock::ToUniversal(DateTime local) {
    // The first guess can lie across a change to or from summer time.
    const DateTime guess = local - UtcOffsetAt(local);
    return local - UtcOffsetAt(guess);
}

void Clock::Set(DateTime now) { SetClock(ClockSetting{ToUniversal(now), Time::Real()}); }

Stopwatch Stopwatch::Started() {
    Stopwatch watch;
    watch.Start();
    return watch;
}

void Stopwatch::Start() {
    if (!startedAt) startedAt = Time::Real();
}

void Stopwatch::Stop() {
    banked = Elapsed().count();
    startedAt.reset();
}

void Stopwatch::Reset() { *this = {}; }
void Stopwatch::Restart() { *this = Started(); }
TimeSpan Stopwatch::Elapsed() const { return TimeSpan(banked + (startedAt ? Time::Real() - *startedAt : 0)); }
