/*
 * Adds the stopwatch's time to the seconds loaded at the start, stores the sum at each pause, and
 * polls a callback from a routine.
 */
#include "analytics/actions/play_timer.h"

#include "engine/io/prefs.h"
#include "engine/tasks/waits.h"

namespace {

Routine CheckEverySecond(std::function<bool()> check) {
    while (check()) co_await Delay(1);
}

}  // namespace

void PlayTimer::Start(std::function<bool()> check) {
    ApplicationEventHelper::AddListener(*this);
    storedSeconds = Prefs::GetFloat(key);
    stopwatch.Restart();
    StartRoutine(*this, CheckEverySecond(std::move(check)));
}

float PlayTimer::GetTotalSeconds() const { return storedSeconds + static_cast<float>(stopwatch.Elapsed().count()); }

void PlayTimer::OnPauseChanged(bool paused) {
    if (!paused) return stopwatch.Start();
    storedSeconds = GetTotalSeconds();
    // This stretch is now in storedSeconds; left on the stopwatch, it would count twice.
    stopwatch.Reset();
    Prefs::SetFloat(key, storedSeconds);
    Prefs::Save();
}
