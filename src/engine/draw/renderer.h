#pragma once

class Camera;

namespace engine {

// Starts making on the helper threads the sprites and glyphs that the camera's stage will show once it is active, so
// that the frame which first shows it waits for little. They go to the graphics driver a few frames later, or at the
// first frame that shows the stage if that comes sooner. Nothing is made ahead while nothing is drawn.
void Foresee(const Camera& camera);

// How many draw calls the picture drawn last took, for the window or a capture.
int LastDrawCalls();
// How many pictures have been drawn so far.
int FramesDrawn();

}  // namespace engine
