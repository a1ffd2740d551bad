/*
 * Turns the pointer's state into clicks, drags and wheel scrolling. RoutePointer keeps at most one
 * PointerPress, begun over a collider, continued while held, and then ended or cancelled. A press
 * starts as a possible click; once a scroll area takes it as a drag, or its item stops running, it
 * can no longer become one.
 */
#include "engine/widgets/pointer_press.h"

#include <optional>

#include "engine/base/steps.h"
#include "engine/input/input.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text_field.h"

namespace engine {
namespace {

// In world units.
constexpr float kDragThreshold = 0.2f;
constexpr float kWheelStep = 1.5f;

TouchItem* ItemOf(const BoxCollider* collider) {
    return collider ? collider->Object().GetInParents<TouchItem>() : nullptr;
}

std::vector<Handle<ScrollArea>> AreasAround(const BoxCollider& collider) {
    std::vector<Handle<ScrollArea>> areas;
    for (SceneObject* object = &collider.Object(); object; object = object->Parent())
        if (auto* area = object->Get<ScrollArea>(); area && area->IsRunning()) areas.emplace_back(area);
    return areas;
}

void BlurFieldUnlessHit(const BoxCollider* hit) {
    TextField* field = TextField::Focused();
    if (field && (!hit || hit->Object().GetInParents<TextField>() != field)) field->Blur();
}

// The nearest area that allows the wheel and has something to scroll takes the whole turn; one
// whose content fits passes it outwards. Two notches take an offset of 5 to 2.
void TurnWheel(float notches) {
    const BoxCollider* hit = Raycast(Input::PointerPosition());
    if (!hit) return;
    for (const auto& area : AreasAround(*hit))
        if (area->allowsWheel && area->MaxOffset() > 0) return area->SetOffset(area->Offset() - notches * kWheelStep);
}

}  // namespace

Vec2 PointerInWorldOf(const Placed& thing) {
    const Camera* camera = Camera::Of(thing);
    return camera ? camera->ScreenToWorld(Input::PointerPosition()) : Vec2(thing.Position());
}

PointerPress::PointerPress(BoxCollider& hit)
    : collider(hit), areas(AreasAround(hit)), startPoint(PointerInWorldOf(hit)), startBounds(hit.WorldBounds()) {
    if (TouchItem* found = ItemOf(&hit); found && found->IsRunning()) item = found;
}

void PointerPress::Begin() {
    for (const auto& area : areas) {
        area->StopGliding();
        area->pressed.Raise();
    }
    // Asked again, since listeners to the areas' pressed event may have stopped or destroyed the
    // item.
    if (item && item->IsRunning()) item->Press();
}

void PointerPress::Continue() {
    // Once an area has the drag, no other is looked for. The drag begins from where the press
    // started, so the distance covered before the threshold counts too.
    if (ScrollArea* area = draggedArea ? nullptr : AreaThatTakesDrag()) {
        draggedArea = area;
        mayClick = false;
        area->BeginDrag(startPoint);
    }
    if (draggedArea && draggedArea->IsDragging()) draggedArea->DragTo(PointerInWorldOf(*draggedArea));

    if (!item) return;
    if (!item->IsRunning()) mayClick = false;
    // Leaving the item lets it go but keeps mayClick, so coming back before the release still
    // makes a click.
    if (!mayClick || !IsOnItem()) item->LetGo();
}

void PointerPress::End() {
    // Decided before Cancel, whose LetGo and released listeners may change what lies under the
    // pointer. The item is tested again afterwards, because those listeners may have destroyed it.
    const bool isClick = mayClick && item && IsOnItem();
    Cancel();
    if (isClick && item && item->IsRunning()) item->clicked.Raise();
}

void PointerPress::Cancel() {
    if (draggedArea) draggedArea->EndDrag();
    for (const auto& area : areas)
        if (area) area->released.Raise();
    if (item) item->LetGo();
    if (item) item->released.Raise();
}

// Callers test the item first; without one, a pointer over nothing would count as on it.
bool PointerPress::IsOnItem() const {
    const BoxCollider* hit = Raycast(Input::PointerPosition());
    if (item == ItemOf(hit)) return true;
    if (!collider || !collider->IsRunning()) return false;

    // A button squeezes when pressed, and must not slip from under a finger that rests near its edge.
    const Vec2 point = PointerInWorldOf(*collider);
    // If the right edge was at 1 when pressed and is now at 0.95, a finger at 0.98 still counts.
    const bool hasShrunkAway = startBounds.Contains(point) && !collider->WorldBounds().Contains(point);
    return hasShrunkAway && (!hit || Camera::Of(*hit) == Camera::Of(*collider));
}

ScrollArea* PointerPress::AreaThatTakesDrag() const {
    for (const auto& area : areas) {
        if (!area || !area->IsRunning() || !area->allowsDrag || area->MaxOffset() <= 0) continue;
        const bool isHorizontal = area->axis == ScrollArea::Axis::Horizontal;
        if (isHorizontal && item && item->Object().Get<Slider>()) continue;

        const Vec2 moved = glm::abs(PointerInWorldOf(*area) - startPoint);
        const float along = isHorizontal ? moved.x : moved.y, across = isHorizontal ? moved.y : moved.x;
        // A move of 0.3 sideways and 0.1 up goes to a horizontal area, even past a nearer vertical
        // one; an exact diagonal goes to none.
        if (along > kDragThreshold && along > across) return area.Get();
    }
    return nullptr;
}

void RoutePointer() {
    static std::optional<PointerPress> press;

    if (Input::WasPressed()) {
        if (press) std::exchange(press, std::nullopt)->Cancel();
        BoxCollider* hit = Raycast(Input::PointerPosition());
        BlurFieldUnlessHit(hit);
        if (hit) press.emplace(*hit).Begin();
    } else if (press && !Input::IsHeld() && !Input::WasReleased()) {
        // Neither held nor released means that the press was lost, so it ends without a click.
        std::exchange(press, std::nullopt)->Cancel();
    } else if (press) {
        // Runs in the frame of the release too, so that a last movement can still become a drag
        // before End decides.
        press->Continue();
    }
    // Not an else branch: a press and release within one frame still click. The exchange empties
    // `press` before any listener runs.
    if (press && Input::WasReleased()) std::exchange(press, std::nullopt)->End();
    if (!press && Input::Wheel() != 0) TurnWheel(Input::Wheel());
}

}  // namespace engine
