#pragma once

namespace engine {

// How many draw calls the picture drawn last took, for the window or a capture.
int LastDrawCalls();
// How many pictures have been drawn so far.
int FramesDrawn();

}  // namespace engine
