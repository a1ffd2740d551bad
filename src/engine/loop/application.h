#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/display.h"
#include "engine/base/event.h"

// The running program, as the game sees it.
namespace Application {

// Minimising and restoring the window are pause and resume. No frame runs in between.
inline Event<bool> focusChanged;
inline Event<bool> pauseChanged;
// After a last pause, before the scene is destroyed.
inline Event<> quitting;

// Tells the game, and the components, that it was paused or resumed while frames go on: for whatever would cover the
// app on a phone. Reporting the state that it already has does nothing.
void ReportPause(bool isPaused);
bool IsPaused();

// At the end of the frame.
void Quit(int exitCode = 0);
// Logs the reason and ends the program with a failure.
void Fail(std::string_view reason);

// Hands the free memory that the heap keeps for later back to the system. It takes up to a millisecond: for a moment
// when a frame can spare one, such as a screen that has just settled. A pause does it too.
void ReturnFreeMemory();

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// The command line without the program's name and the host's own options.
const std::vector<std::string>& Arguments();
// Where the player's data lives.
const std::filesystem::path& DataFolder();

enum class Reachability { None, Carrier, LocalNetwork };
Reachability NetworkReachability();
// In place of what the machine's network interfaces say.
void OverrideReachability(Reachability reachability);

// Hands a link to the desktop, never through a shell. Without a window it is only announced.
void OpenUrl(std::string_view url);
inline Event<const std::string&> urlOpened;

std::string ClipboardText();
void SetClipboardText(std::string_view text);

}  // namespace Application
