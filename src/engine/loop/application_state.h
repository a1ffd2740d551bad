#pragma once

#include "engine/loop/engine.h"

// The frame loop's side of Application and Display.
namespace engine {

void StartApplication(const EngineOptions& options);
// From now on SIGINT and SIGTERM ask the game to quit. The same signal again ends the process at once.
void QuitOnSignals();
std::optional<int> RequestedExitCode();

void ReportFocus(bool hasFocus);
void ReportDisplaySize(int width, int height);

}  // namespace engine
