/*
 * Places the active child rectangles one after another along an axis, late in each frame or at
 * once through Apply. Sizes come from the children or from an equal share of the own rectangle,
 * which can in turn grow or shrink to the line's length.
 */
#include "ui/kits/canvas/layout_group.h"

std::vector<AnchoredRect*> LayoutGroup::Items() const {
    std::vector<AnchoredRect*> items;
    for (const auto& child : Object().ChildList())
        if (auto* rect = child->Get<AnchoredRect>(); rect && child->IsActiveSelf()) items.push_back(rect);
    return items;
}

void LayoutGroup::Apply() {
    const std::vector<AnchoredRect*> items = Items();
    auto& own = Object().GetOrAdd<AnchoredRect>();
    const bool isRow = axis == Axis::Horizontal;
    const int along = isRow ? 0 : 1;
    // Counting at least one item avoids a division by zero and a negative gap when there are no
    // children.
    const float count = std::max<float>(items.size(), 1), gaps = startMargin + spacing * (count - 1) + endMargin;
    Vec2 share = own.Size();
    // A width of 340 with margins and spacing of 10 and three children leaves 340 - 40 = 300, so
    // 100 each.
    share[along] = (share[along] - gaps) / count;

    float start = startMargin;
    for (AnchoredRect* item : items) {
        const Vec2 size = controlsChildSize ? share : item->Size();
        const float middle = start + size[along] / 2;
        item->anchorMin = item->anchorMax = isRow ? Pivot::Left : Pivot::Top;
        item->extraSize = size;
        // The anchored position belongs to the pivot, so an off-centre pivot is shifted by its
        // share of the size to keep the item's middle in place.
        item->anchoredPosition = (isRow ? Vec2(middle, 0) : Vec2(0, -middle)) + (item->pivot - Pivot::Center) * size;
        start += size[along] + spacing;
    }
    // The loop leaves start one spacing past the last child, which is taken off again. Adding the
    // difference to extraSize, instead of assigning the length, also holds when the anchors
    // contribute to the size.
    if (fitsToChildren) own.extraSize[along] += start - (items.empty() ? 0 : spacing) + endMargin - own.Size()[along];
    own.Apply();
}
