#include "ui/motion/scale_effects.h"

void BounceEffect::StartAnimation() {
    if (breathing.IsAlive()) return breathing.Restart();
    breathing = ScaleTo(1.1f, 0.7f).Loops(Tween::kForever, LoopType::Yoyo);
}

void BounceEffect::OnActivated() {
    if (isAutoPlay) StartAnimation();
}

void BounceEffect::OnDeactivated() {
    if (isAutoPlay) StopAnimation();
}

void ButtonScaleUp::OnCreated() {
    onOrgScale = LocalScale();
    if (!uiItem) uiItem = Object().Get<TouchItem>();
}

void ButtonScaleUp::OnActivated() {
    Rest();
    if (!uiItem) return;
    subscriptions += uiItem->down.Subscribe([this] {
        Rest();
        TweenTo(onUpScale);
    });
    subscriptions += uiItem->released.Subscribe([this] { TweenTo(onOrgScale); });
}

void ButtonScaleUp::OnDeactivated() { subscriptions.Clear(); }

void ButtonScaleUp::Rest() {
    scaling.Kill();
    SetLocalScale(onOrgScale);
}

void ButtonScaleUp::TweenTo(Vec3 tweenTargetScale) {
    scaling.Kill();
    scaling = ScaleTo(tweenTargetScale, tweenDuration).SetEase(Ease::Linear);
}

void UIScaleUpDown::OnFirstFrame() {
    auto* item = Object().Get<TouchItem>();
    if (!item) return;
    subscriptions += item->down.Subscribe([this] { ScaleIcons(downSacle); });
    subscriptions += item->released.Subscribe([this] { ScaleIcons(upScale); });
}

void UIScaleUpDown::ScaleIcons(Vec3 scale) {
    for (const auto& object : icon) {
        if (!object) continue;
        Tweens::KillOwnedBy(*object);
        object->ScaleTo(scale, 0.2f);
    }
}
