#pragma once

#include "engine/widgets/anchors.h"
#include "engine/widgets/scroll_area.h"

// Lines up the rectangles of its object's shown children from the left or the top, centred across.
class LayoutGroup final : public Component {
public:
    using Axis = ScrollArea::Axis;

    explicit LayoutGroup(Axis axis = Axis::Horizontal) : axis(axis) {}

    std::vector<AnchoredRect*> Items() const;
    // Now; otherwise late in every frame.
    void Apply();

    Axis axis;
    // Before the first child, between two, and after the last.
    float startMargin = 0, spacing = 0, endMargin = 0;
    // The children share the rectangle equally instead of keeping their sizes.
    bool controlsChildSize = false;
    // The rectangle takes the length of the line.
    bool fitsToChildren = false;

private:
    void OnLateFrame() override { Apply(); }
};
