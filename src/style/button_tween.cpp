/*
 * Animates the scale of an object as its touch item is pressed and let go. The scale at creation
 * is the resting one, restored at each activation; subscriptions last from activation to
 * deactivation.
 */
#include "style/button_tween.h"

void ButtonTween::OnCreated() {
    onUpScale = LocalScale();
    if (!uiItem) uiItem = Object().GetInParents<TouchItem>();
}

void ButtonTween::OnActivated() {
    SetLocalScale(onUpScale);
    if (!uiItem) return;
    subscriptions += uiItem->down.Subscribe([this] { Squeeze(); });
    auto& letGo = useOnReleaseInsteadOfOnUp ? uiItem->released : uiItem->up;
    subscriptions += letGo.Subscribe([this] { SpringTo(onUpScale); });
}

void ButtonTween::OnDeactivated() {
    subscriptions.Clear();
    // Tweens outlast deactivation, and a squeeze left running would shrink the control when it is next shown.
    spring.Kill();
}

void ButtonTween::Squeeze() {
    // Dropping the old tween and resetting the scale makes each squeeze start from full size,
    // however quickly presses follow.
    spring.Kill();
    SetLocalScale(onUpScale);
    SpringTo(onDownScale);
}

void ButtonTween::SpringTo(Vec3 tweenTargetScale) {
    spring.Complete();
    if (tweenDuration <= 0) return SetLocalScale(tweenTargetScale);
    spring = ScaleTo(tweenTargetScale, tweenDuration).SetEase(Ease::OutElastic, 1.2f, 0.15f);
}
