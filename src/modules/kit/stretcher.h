#pragma once

#include "engine/scene/camera.h"

enum class STRETCH_SIDE { VIRTICAL, HORIZONTAL, BOTH };

// Makes what its object draws fill a camera's view, on its first frame. A sliced or tiled sprite is resized along the
// chosen side; anything else is scaled both ways.
class Stretcher final : public Component {
public:
    // When left empty, the camera that shows the object.
    Handle<Camera> cam;
    STRETCH_SIDE side = STRETCH_SIDE::BOTH;
    // The height follows a stretched width.
    bool rateMaintain = true;

private:
    void OnFirstFrame() override;
    Vec2 Stretched(Vec2 size) const;
};
