#pragma once

#include <filesystem>

#include "engine/loop/engine.h"

// For tests of what happens around an engine's life. A test whose suite's name ends in "WithoutEngine" gets none made
// for it.
//
// An engine that is still there when its test ends is abandoned, not shut down: by then the test's locals are gone,
// and the last calls would reach them through whatever callbacks the test has left behind.
namespace test {

// An empty folder of this test's own, apart from its data folder. It is removed afterwards.
std::filesystem::path TempFolder();

// What the automatic engine is made from.
EngineOptions DefaultOptions();
// Makes the engine that the frame helpers drive, after shutting down the one before it.
Engine& MakeEngine(EngineOptions options = DefaultOptions());
// Pause, quit, the scene's destruction and the last save.
void ShutDownEngine();

// For the test program's main.
void PrepareProcess();
void RemoveFolders();

}  // namespace test
