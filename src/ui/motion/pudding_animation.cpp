#include "ui/motion/pudding_animation.h"

void PuddingAnimation::Do(SceneObject& target) {
    if (auto& pudding = target.GetOrAdd<PuddingAnimation>(); pudding.IsRunning()) pudding.Wobble();
}

void PuddingAnimation::Wobble() {
    Rest();
    const float half = duration / 2;
    const int loops = playOnce ? 1 : Tween::kForever;
    ScaleXTo(targetScale.x, half).SetEase(ease).Loops(loops, LoopType::Yoyo);
    const Tween squash = ScaleYTo(targetScale.y, half).SetEase(ease).Loops(loops, LoopType::Yoyo).After(yDelay);
    if (playOnce) squash.OnComplete(WhileAlive(*this, [this, half] { ScaleTo(originalScale, half); }));
}

void PuddingAnimation::Rest() {
    Tweens::KillOwnedBy(Object());
    SetLocalScale(originalScale);
}
