/*
 * Turns press, release and click events, plus a look at the pointer on each held frame, into the
 * moves of a two-state switch. A press widens the handle, and a sideways drag can turn the switch
 * before the finger lifts. Taps, drags and calls from outside meet in Switch(), which flips isOn
 * first, because the handle's place and the back's colour are then read from it. Creation must
 * have measured the sprites before that.
 */
#include "ui/kits/ios_switch.h"

#include "engine/input/input.h"
#include "platform/diagnostics/debugger.h"
#include "ui/director/lookups.h"

namespace {

constexpr char kSlideId[] = "iOSSwitch";
constexpr float kWideHandleShare = 1.2f;
constexpr float kDragThreshold = 0.3f;
constexpr float kFrontSeconds = 0.3f;

}  // namespace

void IOSSwitch::OnCreated() {
    if (!Debugger::Assert(bgFront && bgBack && handler, "IOSSwitch lacks a sprite")) return SetEnabled(false);
    const float handleWidth = Scene::GetRenderBound(handler->Object()).Width();
    const float backWidth = Scene::GetRenderBound(bgBack->Object()).Width();
    handlerPos = handler->LocalPosition();
    // The slide aims at a place for the pivot of the side it leaves, the rest at one for the pivot
    // of the new side. With a back 2 wide, a handle 0.9 wide and an offset of 0.1, these are 2 -
    // 1.8 - 0.2 = 0 and 2 - 0.9 - 0.1 = 1.
    handlerWidePosX = backWidth - 2 * handleWidth - 2 * std::abs(handlerOffsetX);
    handlerSmallPosX = backWidth - handleWidth - handlerOffsetX;
    handlerSmallSize = handler->Size();
    handlerWideSize = handlerSmallSize * Vec2(kWideHandleShare, 1);
    bgFront->SetActive(showOffScaleTween);
    isSetUp = true;

    TouchItem* handleItem = handler->Object().Get<TouchItem>();
    if (!uiItem) uiItem = handleItem;
    if (!handleItem) return;
    subscriptions += handleItem->clicked.Subscribe([this] {
        // The flag is used up here, so a drag swallows one click and the next tap counts.
        if (!std::exchange(wasDragged, false) && IsRunning()) Switch();
    });
}

void IOSSwitch::OnActivated() {
    if (uiItem) whileActive += uiItem->down.Subscribe([this] { Press(); });
    if (uiItem && canButtonBeHeldDown)
        whileActive += (useOnReleaseInsteadOfOnUp ? uiItem->released : uiItem->up).Subscribe([this] { Release(); });
    if (handler) ResizeHandle(handlerSmallSize, 0);
}

void IOSSwitch::OnDeactivated() {
    whileActive.Clear();
    isPressed = false;
}

void IOSSwitch::FindCamera() {
    if (useOnOverlay) {
        cam = Scene::TopOverlayCamera();
        Debugger::Assert(bool(cam), "You don't have Overlay Camera.");
    } else if (Scene::IsPopupOpen()) {
        cam = Scene::PopupCamera();
    } else if (Scene::CurrentScene()) {
        cam = Scene::SceneCamera();
    }
    if (!cam) cam = Camera::Of(*this);
}

void IOSSwitch::Press() {
    isPressed = true;
    wasDragged = false;
    startTouchPos.reset();
    ResizeHandle(handlerSmallSize, 0);
    ResizeHandle(handlerWideSize, handlerScaleTweenSec, [this] {
        if (!canButtonBeHeldDown) ResizeHandle(handlerSmallSize, handlerScaleTweenSec);
    });
    ScaleFront(0);
}

void IOSSwitch::OnFrame() {
    if (!isPressed) return;
    // A switch that cannot be held down hears of no release.
    if (!Input::IsHeld()) return Release();
    const SWITCH_STATE state = DragState();
    if (state == SWITCH_STATE::NOTHING) return;
    wasDragged = true;
    // SetIsOn() ignores the call during a slide, but the next held frame asks again.
    SetIsOn(state == SWITCH_STATE::ON);
}

IOSSwitch::SWITCH_STATE IOSSwitch::DragState() {
    if (!cam) FindCamera();
    if (!cam) return SWITCH_STATE::NOTHING;
    const Vec2 point = cam->ScreenToWorld(Input::PointerPosition());
    if (!startTouchPos) startTouchPos = point;
    // With the switch at x = 2 and a press at 1.5, the point 1.7 is within the threshold, 1.9
    // means off and 2.1 means on.
    if (std::abs(point.x - startTouchPos->x) <= kDragThreshold || point.x == Position().x) return SWITCH_STATE::NOTHING;
    return point.x > Position().x ? SWITCH_STATE::ON : SWITCH_STATE::OFF;
}

void IOSSwitch::Release() {
    isPressed = false;
    const float seconds = handlerScaleTweenSec * SCALE_UP_TWEEN_MULTIPLE;
    ResizeHandle(handlerSmallSize, seconds, [this] { FitCollider(); });
    if (seconds <= 0) RestHandle();
    if (!isOn) ScaleFront(1);
}

void IOSSwitch::SetIsOn(bool on) {
    if (!tweener.IsPlaying() && on != isOn) Switch();
}

bool IOSSwitch::CanSlide() const { return Debugger::Assert(isSetUp, "IOSSwitch is used before its set-up"); }

void IOSSwitch::Switch() {
    if (!CanSlide()) return;
    isOn = !isOn;
    SlideHandle();
    // While pressed, the front is already shrinking, and Release() brings it back if the switch
    // ends up off.
    if (!isPressed) ScaleFront(isOn ? 0 : 1);
}

void IOSSwitch::InitWithOnState(bool enable) {
    if (!CanSlide()) return;
    // Starting from the opposite state makes Switch() run in full even when nothing changes. Only
    // the slide is completed at once; the colour still fades.
    isOn = !enable;
    Switch();
    Tweens::Complete(kSlideId);
}

void IOSSwitch::ResizeHandle(Vec2 size, float seconds, Action then) {
    sizeTween.Kill();
    if (seconds > 0) {
        sizeTween = handler->SizeTo(size, seconds).SetEase(Ease::Linear).IgnoreTimeScale();
        if (then) sizeTween.OnComplete(WhileAlive(*this, std::move(then)));
    } else {
        handler->SetSize(size);
        CallIfSet(then);
    }
}

void IOSSwitch::ScaleFront(float scale) {
    if (!showOffScaleTween) return;
    bgFront->KillTweens();
    bgFront->ScaleTo(scale, kFrontSeconds).SetEase(Ease::OutQuad);
}

void IOSSwitch::SlideHandle() {
    tweener.Kill();
    tweener = handler->LocalMoveTo(HandlePlace(handlerWidePosX), handlerMovingTweenSec)
                  .SetEase(Ease::InOutQuad)
                  .Id(kSlideId)
                  .OnComplete(WhileAlive(*this, [this] { RestHandle(); }));
    FitCollider();
    Tweens::KillOwnedBy(*bgBack);
    bgBack->ColorTo(isOn ? bgBackOnColor : bgBackOffColor, ANIMATION_SEC).SetEase(Ease::InOutQuad);
}

// It hangs by its outer edge, so that it widens towards the middle.
void IOSSwitch::RestHandle() {
    // A new pivot alone would make the handle jump, so its place changes in the same step. With
    // the measures above, a left edge at 0 becomes a right edge at 1.
    handler->pivot = isOn ? Pivot::Right : Pivot::Left;
    handler->SetLocalPosition(HandlePlace(handlerSmallPosX));
    FitCollider();
}

// The centre of the bounds shifts with the pivot and the size, so the collider must follow after
// either changes.
void IOSSwitch::FitCollider() {
    if (auto* collider = handler->Object().Get<BoxCollider>()) collider->center = handler->LocalBounds().Center();
}
