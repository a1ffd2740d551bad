#pragma once

#include <functional>

#include "engine/tasks/task.h"
#include "engine/time/clock.h"
#include "platform/application_events.h"

// Seconds of play across runs, without the pauses. Each pause stores the total in a preference.
class PlayTimer final : public IApplicationEventListener, public Tracked {
public:
    explicit PlayTimer(std::string key) : key(std::move(key)) {}

    // Also calls `check` now and once a second, for as long as it answers true.
    void Start(std::function<bool()> check);
    float GetTotalSeconds() const;

    void OnPauseChanged(bool paused) override;

private:
    std::string key;
    // Stored at the last pause. Kept here too, so that two timers on one key do not both add to it.
    float storedSeconds = 0;
    Stopwatch stopwatch;
};
