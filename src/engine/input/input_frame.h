#pragma once

// The frame loop's side of Input.
namespace engine {

// Makes the next stretch of the queue this frame's state.
void TakeInput();
void RaiseInputEvents();

}  // namespace engine
