/*
 * Runs the touch handling and the scale animation of the frames. A press sets isPress, and from
 * then on OnFrame follows the pointer until OnRelease hands curCP to the manager or lets it go.
 * Scrolling ends the press through the same RevokeClick, so the release that follows finds isPress
 * false and does nothing. Both scales come from Fit, and the animations only move between them.
 */
#include "ads/promotion/promotion_frames.h"

#include "ads/promotion/cross_promotion.h"
#include "ads/promotion/cross_promotion_manager.h"
#include "engine/base/console.h"
#include "engine/input/input.h"
#include "engine/widgets/touch_item.h"

void CrossPromotionFrame::OnCreated() {
    TouchItem& item = *Object().Get<TouchItem>();
    item.down.Subscribe(*this, [this] { OnPress(); });
    item.released.Subscribe(*this, [this] { OnRelease(); });
}

void CrossPromotionFrame::OnActivated() {
    Console::Info("CrossPromotionFrame is shown: " + ObjectName());
    isPress = isMouseover = false;
}

void CrossPromotionFrame::Fit(Vec2 size, Vec3 restScale) {
    plate->SetSize(size);
    Object().Get<BoxCollider>()->size = 1.1f * size;
    onUpScale = restScale;
    onDownScale = 0.9f * restScale;
    // A squeeze still running would go on writing its own scale over the one set below.
    squeeze.Kill();
    Object().SetLocalScale(restScale);
}

void CrossPromotionFrame::OnFrame() {
    // Tried in each frame, pressed or not, until IsImpressed() turns true. A frame may have no app
    // yet, hence the check of curCP.
    if (curCP && !curCP->IsImpressed() && CanImpress()) curCP->Impress();
    if (!isPress) return;
    if (manager->ScrollMoving()) return RevokeClick();
    // The exchange stores the new state and compares it with the old, so an animation starts only
    // when the pointer crosses the edge and does not restart in every frame.
    if (const bool isOver = IsPointerOver(); std::exchange(isMouseover, isOver) != isOver)
        isOver ? AnimatePress() : AnimateRelease();
}

bool CrossPromotionFrame::IsPointerOver() const {
    const BoxCollider* hit = Raycast(Input::PointerPosition());
    return hit && &hit->Object() == &Object();
}

void CrossPromotionFrame::OnPress() {
    isPress = isMouseover = true;
    AnimatePress();
    manager->StopOnClickCo();
}

void CrossPromotionFrame::OnRelease() {
    if (!isPress) return;
    if (curCP && IsPointerOver()) manager->StartOnClickCo(*curCP);
    RevokeClick();
}

void CrossPromotionFrame::RevokeClick() {
    isPress = isMouseover = false;
    AnimateRelease();
}

void CrossPromotionFrame::AnimatePress() {
    squeeze.Kill();
    Object().SetLocalScale(onUpScale);
    AnimateTo(onDownScale);
}

void CrossPromotionFrame::AnimateTo(Vec3 scale) {
    squeeze.Complete();
    if (tweenDuration <= 0) return Object().SetLocalScale(scale);
    squeeze = ScaleTo(scale, tweenDuration).SetEase(Ease::OutElastic, 1.2f, 0.15f);
}

bool CP_FrameLineup::CanImpress() const { return IsFullyVisibleFrom(plate->WorldBounds(), *manager->cam_lineup); }

Rect CP_FrameLineup::ScreenOf(const Camera& camera) {
    return Rect::Around(camera.View().Center(), {Camera::kDesignSize.x, camera.ViewSize().y});
}

int CP_FrameLineup::VisibleCorners(Rect area, const Camera& camera) {
    // An icon half out to the right has two corners in view: enough for IsVisibleFrom, too few for
    // its impression.
    const Vec2 corners[] = {area.min, {area.min.x, area.max.y}, area.max, {area.max.x, area.min.y}};
    return static_cast<int>(std::ranges::count_if(corners, [&](Vec2 at) { return ScreenOf(camera).Contains(at); }));
}
