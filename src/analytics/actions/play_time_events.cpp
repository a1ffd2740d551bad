/*
 * Turns the seconds of a PlayTimer into event values. Lifetime play counts in steps of ten
 * minutes, while the first day follows a curve of conversion values. FirstDayPlayTimeEvent and
 * Skan share CheckPlayTime and differ in where they remember their progress: the event in its own
 * value, Skan in a preference.
 */
#include "analytics/actions/play_time_events.h"

#include <cmath>

#include "analytics/analytics_helper.h"
#include "engine/io/prefs.h"
#include "platform/diagnostics/debugger.h"
#include "platform/util/singleton.h"

namespace {

constexpr char kNextValueKey[] = "ConversionValue";

// Passes on each value from `next` up to the one that has been reached. False when no more can come.
bool CheckPlayTime(const PlayTimer& timer, int next, const std::function<void(int)>& reach) {
    constexpr int kHoursCounted = 24;

    // Answering false ends the timer's polling, so nothing more is reported in this run.
    if (const double hours = TotalHours(ActionEventBase::SinceInstallTime()); hours > kHoursCounted) {
        Debugger::Log("ConversionValue: {} : {}", hours, kHoursCounted);
        return false;
    }
    if (next > kHighestConversionValue) return false;

    const float seconds = timer.GetTotalSeconds();
    const int reached = GetPlayConversionValue(seconds);
    // Walks through every value in between, so a jump from 3 to 6 reports 4, 5 and 6. Starts at 1
    // at the lowest, since 0 is not earned by playing.
    for (int value = std::max(next, 1); value <= std::min(reached, kHighestConversionValue); ++value) {
        Debugger::Log("SendConversionValue: {}, {}, {}", value, reached, seconds);
        reach(value);
    }
    return true;
}

}  // namespace

void PlayTimeEvent::Start() {
    timer.Start([this] { return UpdateValue(); });
}

bool PlayTimeEvent::UpdateValue() {
    // The integer cast drops the unfinished step: 3700 seconds / 600 is 6.17, which gives 60.
    SetValue(static_cast<int>(timer.GetTotalSeconds() / 600) * 10);
    return true;
}

// Below 11 minutes the value is the minute itself; from there it is the logarithm to base 1.1,
// less 14. The two parts join without a gap: 10 minutes give 10, 11 give 25.16 - 14, so 11, and
// 100 give 34.
int GetPlayConversionValue(float totalSeconds) {
    const double minutes = std::floor(totalSeconds / 60);
    if (minutes < 11) return static_cast<int>(minutes);
    const auto logarithm = static_cast<float>(std::log(minutes) / std::log(double{1.1f}));
    return static_cast<int>(std::floor(logarithm - 14));
}

void FirstDayPlayTimeEvent::Start() {
    timer.Start([this] { return CheckPlayTime(timer, Value() + 1, [this](int value) { SetValue(value); }); });
}

void Skan::Begin() { Singleton<Skan>::Instance(); }

Skan::Skan() {
    Debugger::Log("ConversionValue: Begin");
    if (!Prefs::HasKey(kNextValueKey)) SendConversionValue(0);
    const auto reach = [](int value) {
        SendConversionValue(value);
        // Holds the next value to send, not the last one sent: after 5 it is 6, where a later run
        // goes on.
        Prefs::SetInt(kNextValueKey, value + 1);
    };
    timer.Start([this, reach] { return CheckPlayTime(timer, Prefs::GetInt(kNextValueKey, 1), reach); });
}

void Skan::SendConversionValue(int value) {
    const std::string name = fmt::format("{}_{}", AEO_Events::FIRSTDAY_PLAY_TIME, value);
    Debugger::Log("ConversionValue: {}", name);
    AnalyticsHelper::LogEvent(name, ActionEventSettings().analyticsType, {1});
}
