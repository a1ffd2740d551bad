#pragma once

#include <filesystem>
#include <optional>
#include <string>

// What the frame loop asks of the engine's other parts. Each function is defined beside the part that it names.
namespace engine {

// Advances by this frame's Time.
void StepTweens();
void KillAllTweens();

// Every frame, once Input holds the frame's state and before its events are raised.
void RoutePointer();

// The window's graphics context is current from before the start until after the stop. Without a window only
// StopRenderer is called, and the first Capture makes a context of its own.
void StartRenderer();
// Draws the scene at the Display's size. False when it would look like the last frame: nothing was drawn then.
bool DrawIfChanged(bool isForced);
void StopRenderer();
// When Font::UnloadUnused was asked for and no glyphs are being made, closes the fonts that it may.
void UnloadUnusedFonts();

// The folder exists, and no other game is using it. Gives where a damaged save was kept, when one was set aside.
std::optional<std::filesystem::path> OpenPrefs(const std::filesystem::path& dataFolder);
void CommitPrefsIfDue();
// Saves what is left, waiting a moment for another program's lock. Gives the reason when it could not be saved.
std::optional<std::string> ClosePrefs();

// Advances the transfers and calls back those that have finished.
void PumpTransfers();
// Advances them until all have finished, for at most that long in real time, or the longer time when one has been
// sent since the last call. PumpTransfers calls them back.
void AwaitTransfers(double seconds, double secondsForNew);
// Without calling back.
void AbortAllTransfers();

void StartAudio(bool usesDevice);
void PauseAudio(bool isPaused);
void StopAudio();

}  // namespace engine
