#pragma once

#include <memory>

class Camera;

namespace engine {

class Painter;

namespace Atlas {
class Preparation;
}
namespace GlyphAtlas {
class Preparation;
}

// Paints the running drawables of the camera's stage from back to front.
void PaintStage(const Camera& camera, Painter& painter);

// Makes on the helper threads, from the moment it is made, what the camera's stage lacks yet of the sprites and glyphs
// that it will show once active, its own object inactive or not; Finish hands them to the graphics driver.
class StageForesight {
public:
    StageForesight(const Camera& camera, Painter& painter);
    StageForesight(const StageForesight&) = delete;
    ~StageForesight();

    void Finish();

private:
    std::unique_ptr<GlyphAtlas::Preparation> newGlyphs;
    std::unique_ptr<Atlas::Preparation> newSprites;
};

}  // namespace engine
