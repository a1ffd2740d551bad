#pragma once

#include "engine/draw/sprite.h"
#include "ui/director/handlers.h"

// A banner that slides in over play to say that the book has reached a milestone, whose word count is its parameter.
// It holds the overlay queue until its check button is tapped.
class HiddenBonusOverlayHandler final : public OverlayHandler {
public:
    void OnEnterUIOveray(const Param& param) override;
    void OnClickCheck();

    void ShowAnimation();
    void StopAnimation() { slide.Kill(); }

    Handle<SceneObject> root;
    Handle<Sprite> collectLabel;
    // Hidden, and shown.
    float fromY = 0, toY = 0;

private:
    Sequence slide;
};
