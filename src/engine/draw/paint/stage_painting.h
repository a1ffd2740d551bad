#pragma once

class Camera;

namespace engine {

class Painter;

// Paints the running drawables of the camera's stage from back to front.
void PaintStage(const Camera& camera, Painter& painter);

}  // namespace engine
