#pragma once

#include "engine/draw/image.h"

class Camera;

// Draws the scene as it stands into an image, also without a window.
namespace Capture {

// All cameras, at the window's size.
Image Window();
// One camera's view over a clear ground.
Image View(const Camera& camera, int width, int height);

}  // namespace Capture
