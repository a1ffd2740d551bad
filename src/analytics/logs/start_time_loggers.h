#pragma once

#include "analytics/logs/common_log_event_sender.h"

// The time to the first screen.
namespace BootTimeLogger {

// Start-up hook, before the splash screen. Listens only where the terms have been agreed.
void RegisterEvent();
// Counts once a run.
void OnDidEnter();

}  // namespace BootTimeLogger

// Counts a run when it is made, and reports how long its loading took, unless a pause has spoilt the figure.
class LoadingTimeLogger final : public ICommonLogger {
public:
    LoadingTimeLogger();

    void SendLog();
    void OnPauseChanged(bool isPaused) override { hasBeenPaused |= isPaused; }

private:
    bool hasBeenPaused = false;
    bool hasBeenSent = false;
};
