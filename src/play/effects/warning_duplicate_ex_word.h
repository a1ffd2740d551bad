#pragma once

#include "engine/draw/sprite.h"

// The banner that crosses the screen for a word found twice.
class WarningDuplicateExWord final : public Component {
public:
    void Init() { StopAnimateShow(); }
    void AnimateShow();
    void StopAnimateShow();

    Handle<SceneObject> message;
    Handle<Sprite> background;

private:
    void Reset();
};
