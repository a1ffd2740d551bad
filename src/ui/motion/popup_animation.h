#pragma once

#include "engine/scene/camera.h"
#include "modules/core/handlers.h"

// Slides a popup's content in from beyond the view, and out again.
class PopupAnimation final : public Component, public IAnimationHandler {
public:
    // The way the content travels.
    enum class DIRECTION { NONE, UP, DOWN, LEFT, RIGHT, RANDOM };

    Routine CoShowAnimation() override;
    Routine CoHideAnimation() override;

    // Each cuts the other short. The callback runs in that case too, so that nobody waits in vain.
    void AnimateShow(Action onComplete = {});
    void AnimateClose(Action onComplete = {});

    // The periods of the elastic eases.
    float AdjustedShowTime() const { return showDuration * timeAdjustment; }
    float AdjustedCloseTime() const { return closeDuration + closeDuration * timeAdjustment; }

    Handle<Camera> cam;
    // When left empty, the popup's children "panel" and "dim". The backdrop goes as soon as the popup starts to close.
    Handle<SceneObject> target, bg;
    DIRECTION showDirection = DIRECTION::DOWN;
    DIRECTION closeDirection = DIRECTION::UP;
    float showDuration = 0.7f;
    float closeDuration = 0.3f;
    Ease showEase = Ease::OutElastic;
    Ease closeEase = Ease::InElastic;

private:
    static constexpr float timeAdjustment = 0.625f;

    void OnCreated() override;
    void BeginSlide(bool showsBackdrop);
    void FinishShow(Action onComplete);
    Vec2 ScreenSize() const;
    // Where the content is when it has left the view that way.
    Vec3 Beyond(DIRECTION direction) const;

    Vec3 originalPos;
    Sequence slide;
};
