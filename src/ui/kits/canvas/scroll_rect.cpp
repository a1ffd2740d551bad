/*
 * Couples a ScrollArea, which handles drags and offsets, to the anchored position of a content
 * rectangle. In each frame the area gets the current settings and lengths, and a position set from
 * outside is passed on to it. In unrestricted mode the area's offset is ignored and the content
 * follows the pointer directly. Drag events are raised after the content has moved.
 */
#include "ui/kits/canvas/scroll_rect.h"

#include "engine/widgets/pointer_press.h"

Vec2 ScrollRect::ViewSize() const { return viewport ? viewport->Size() : Object().GetOrAdd<AnchoredRect>().Size(); }

void ScrollRect::OnCreated() {
    Object().GetOrAdd<BoxCollider>();
    area = Object().GetOrAdd<ScrollArea>();
    subscriptions += area->pressed.Subscribe([this] { OnPressed(); });
    subscriptions += area->dragBegan.Subscribe([this] { beginDrag.Raise(); });
    subscriptions += area->dragEnded.Subscribe([this] {
        // The content takes its final place first, so that listeners of endDrag read the position
        // at release.
        FollowPointer();
        endDrag.Raise();
    });
    subscriptions += area->scrolled.Subscribe([this] {
        // The position is remembered so that FitArea can tell the area's own moves from those of
        // others. Horizontally an offset of 200 puts the content at -200.
        if (content && !isUnrestricted) content->anchoredPosition[Along()] = scrolledTo = Sign() * area->Offset();
    });
}

void ScrollRect::OnFrame() {
    FitArea();
    if (!area->IsDragging()) return;
    FollowPointer();
    drag.Raise();
}

void ScrollRect::FitArea() {
    area->axis = axis;
    area->allowsDrag = bool(content);
    area->allowsWheel = !isUnrestricted;
    area->glides = inertia;
    if (!content) return;

    const float position = content->anchoredPosition[Along()];
    // Decided before the lengths are set, so that a scroll event raised by that cannot hide the
    // outside move.
    const bool wasMovedByOthers = !isUnrestricted && position != scrolledTo;
    const float visible = ViewSize()[Along()];
    // An area takes a drag only when it has somewhere to go.
    const float length = isUnrestricted ? visible * 2 : content->Size()[Along()];
    if (visible != area->VisibleLength()) area->SetVisibleLength(visible);
    if (length != area->ContentLength()) area->SetContentLength(length);
    if (wasMovedByOthers) area->SetOffset(Sign() * position);
}

void ScrollRect::OnPressed() {
    // Keeping the distance from the press stops the content from jumping to the pointer: content
    // at -300 pressed at 100 gives a grip of -400, and a pointer at 150 then puts it at -250.
    if (content) grip = content->anchoredPosition[Along()] - PointerAlong();
}

void ScrollRect::FollowPointer() {
    if (content && isUnrestricted) content->anchoredPosition[Along()] = PointerAlong() + grip;
}

float ScrollRect::PointerAlong() const { return ToLocal(engine::PointerInWorldOf(*this))[Along()]; }
