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

    bool IsDragging() const;
    float Velocity() const;
    void StopGliding();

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
    float visibleLength = 1;
    float contentLength = 1;
    float offset = 0;
};
