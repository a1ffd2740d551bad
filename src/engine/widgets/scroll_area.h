#pragma once

#include "engine/widgets/touch_item.h"

// Moves its content along one axis by dragging, with inertia, and by the wheel. A drag may begin on any collider on
// or below its object; once it has clearly gone along the axis, the item pressed is let go without a click. Of nested
// areas, the nearest one along the drag's axis takes it.
//
// At value 0 the content lies at local position 0. A vertical list hangs down from there and moves up as the value
// grows; a horizontal one runs to the right and moves left. The view is cut by a Clip, where one is wanted.
class ScrollArea final : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    explicit ScrollArea(Axis axis = Axis::Vertical) : axis(axis) {}

    float VisibleLength() const { return visibleLength; }
    void SetVisibleLength(float length);
    float ContentLength() const { return contentLength; }
    void SetContentLength(float length);

    // From 0 to 1; a little beyond while the content is pulled past an end. Always 0 when the content fits.
    float Value() const;
    // Clamped; stops any gliding.
    void SetValue(float value);
    // The same as a distance from the start.
    float Offset() const { return offset; }
    void SetOffset(float distance);

    // Also past the ends, for a pager that eases pulled content back itself.
    void SetValueUnclamped(float value);
    // How far the content can move; 0 when it fits.
    float MaxOffset() const;

    bool IsDragging() const { return isDragging; }
    // Of the offset, a second.
    float Velocity() const { return velocity; }
    void StopGliding() { velocity = 0; }

    Axis axis;
    Handle<SceneObject> content;
    bool allowsDrag = true;
    bool allowsWheel = true;
    // A pager switches this off and moves the content itself after a release.
    bool glides = true;

    // Any press within the area, and the end of that press.
    Event<> pressed;
    Event<> released;
    Event<> dragBegan;
    Event<> dragEnded;
    // The content moved, for whatever reason.
    Event<> scrolled;

private:
    friend class engine::PointerPress;

    void OnFrame() override;
    void OnDeactivated() override;

    // Points are in the world.
    void BeginDrag(Vec2 point);
    void DragTo(Vec2 point);
    void EndDrag();
    float OffsetAlong(Vec2 point) const;
    float Overshoot(float distance) const;
    void MoveContent(float distance);

    bool isDragging = false;
    // The offset that the drag would give with the pointer at the area's origin.
    float dragOrigin = 0;
    float velocity = 0;
    float visibleLength = 1;
    float contentLength = 1;
    float offset = 0;
};
