#pragma once

#include "engine/widgets/anchors.h"
#include "engine/widgets/scroll_area.h"

// A scroll area whose content is a rectangle, and whose lengths follow the rectangles. The content's anchored position
// is the scroll position, which others may set too; it is 0 at the left or top end.
class ScrollRect final : public Component {
public:
    explicit ScrollRect(ScrollArea::Axis axis = ScrollArea::Axis::Horizontal) : axis(axis) {}

    Vec2 ViewSize() const;

    ScrollArea::Axis axis;
    Handle<AnchoredRect> content;
    // When left empty, the rectangle of this object.
    Handle<AnchoredRect> viewport;
    // The content follows a drag past both ends and stays where it is let go.
    bool isUnrestricted = false;
    bool inertia = true;

    Event<> beginDrag, drag, endDrag;

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnPressed();
    void FollowPointer();
    void FitArea();
    int Along() const { return axis == ScrollArea::Axis::Horizontal ? 0 : 1; }
    // Of the content's position to the area's offset.
    float Sign() const { return axis == ScrollArea::Axis::Horizontal ? -1 : 1; }
    float PointerAlong() const;

    Handle<ScrollArea> area;
    // From the pointer to the content, at the press.
    float grip = 0;
    // Where the area last put the content.
    float scrolledTo = 0;
};
