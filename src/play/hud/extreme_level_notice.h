#pragma once

#include "engine/scene/scene_object.h"

// A banner that drops from the top of a play screen to offer the first extreme level.
class ExtremeLevelNotice final : public Component {
public:
    // Out of view at once.
    void Init();
    void ShowAnimation();
    void StopAnimation();
    bool IsOpen() const { return isOpen; }

    Handle<SceneObject> root;
    float fromY = 0, toY = 0;

private:
    void KillSlides();

    bool isOpen = false;
};

ExtremeLevelNotice& AddExtremeLevelNotice(SceneObject& screen, Action onPlay);
