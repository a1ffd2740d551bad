#pragma once

namespace engine {

// How many draw calls the picture drawn last took, for the window or a capture.
int LastDrawCalls();

}  // namespace engine
