#pragma once

#include "engine/draw/sprite.h"
#include "engine/widgets/touch_item.h"

// An on-off switch whose handle widens under the finger and slides over on a tap or a sideways drag. The handle is
// about half as wide as the background, and has a collider and a touch item.
class IOSSwitch final : public Component {
public:
    enum class SWITCH_STATE { NOTHING, ON, OFF };

    static constexpr float SCALE_UP_TWEEN_MULTIPLE = 8;
    static constexpr float ANIMATION_SEC = 0.15f;

    bool IsOn() const { return isOn; }
    // Ignored while the handle is sliding.
    void SetIsOn(bool on);
    // Puts the handle there at once.
    void InitWithOnState(bool enable);
    // Also while the handle is sliding.
    void Switch();

    bool UseOnReleaseInsteadOfOnUp() const { return useOnReleaseInsteadOfOnUp; }
    // Takes effect at the next activation.
    void InternalSetUseOnReleaseInsteadOfOnUp(bool state) { useOnReleaseInsteadOfOnUp = state; }

    // When left empty, the handle's.
    Handle<TouchItem> uiItem;
    // The front covers the coloured back while the switch is off.
    Handle<Sprite> bgFront, bgBack, handler;
    Color bgBackOffColor{0.5f, 0.5f, 0.5f, 1}, bgBackOnColor = Color::Hex(0x4CD764);
    // Otherwise the handle narrows again without waiting for the release.
    bool canButtonBeHeldDown = true;
    bool showOffScaleTween = true;
    bool useOnOverlay = false;
    float handlerMovingTweenSec = 0.2f;
    float handlerScaleTweenSec = 0.05f;
    float handlerOffsetX = 0.1f;

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFirstFrame() override { FindCamera(); }
    void OnFrame() override;
    // Logs when it cannot: its measures are taken at creation.
    bool CanSlide() const;
    void FindCamera();

    void Press();
    void Release();
    SWITCH_STATE DragState();
    void ResizeHandle(Vec2 size, float seconds, Action then = {});
    void ScaleFront(float scale);
    void SlideHandle();
    void RestHandle();
    Vec3 HandlePlace(float distance) const { return {isOn ? distance : -distance, handlerPos.y, handlerPos.z}; }
    void FitCollider();

    bool useOnReleaseInsteadOfOnUp = true;
    bool isSetUp = false;
    bool isOn = false;
    bool isPressed = false;
    // Keeps the release of a drag from also counting as a tap.
    bool wasDragged = false;
    Handle<Camera> cam;
    std::optional<Vec2> startTouchPos;
    Vec2 handlerSmallSize, handlerWideSize;
    Vec3 handlerPos;
    float handlerWidePosX = 0, handlerSmallPosX = 0;
    Tween tweener, sizeTween;
    Subscriptions whileActive;
};
