#pragma once

// The game's own switch that makes all voices rest, as they do while the application is paused.
namespace AudioPause {

bool IsOn();
void Set(bool isOn);

}  // namespace AudioPause
