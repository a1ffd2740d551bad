#pragma once

// The frame loop's side of Time.
namespace engine {

constexpr int kVirtualFrameRate = 60;

// Sets all times to zero.
void StartTime(bool isVirtual);
// Begins a frame.
void AdvanceTime();

}  // namespace engine
