/*
 * Turns drag points, leftover speed and direct settings into one offset along the axis, and places
 * the content by it. Changes of the offset go through MoveContent, which raises scrolled when the
 * number really differs. A drag runs from BeginDrag through DragTo to EndDrag; OnFrame then uses
 * up the velocity that DragTo left, and does nothing while a drag lasts.
 */
#include "engine/widgets/scroll_area.h"

#include <algorithm>
#include <cmath>

#include "engine/time/clock.h"

namespace {

// How far the content can be pulled past an end, as a share of the view.
constexpr float kMostPull = 0.25f;
// Rates of decay, a second.
constexpr float kGlideFriction = 3;
constexpr float kEdgeFriction = 30;
constexpr float kSpringBack = 14;
constexpr float kVelocityMemory = 25;

constexpr float kRestingSpeed = 0.05f;
constexpr float kRestingDistance = 0.005f;

// The share of a quantity that is left after this frame. Being exponential, two short frames decay
// it as much as one long one.
float Decay(float rate) { return std::exp(-rate * Time::UnscaledDelta()); }

}  // namespace

void ScrollArea::SetVisibleLength(float length) {
    visibleLength = length;
    // A new length may leave the offset past an end, so it is pulled in at once. During a drag
    // this waits, since DragTo reads the new limits itself.
    if (!isDragging) MoveContent(offset - Overshoot(offset));
}

void ScrollArea::SetContentLength(float length) {
    contentLength = length;
    if (!isDragging) MoveContent(offset - Overshoot(offset));
}

float ScrollArea::MaxOffset() const { return std::max(contentLength - visibleLength, 0.f); }
float ScrollArea::Value() const { return MaxOffset() > 0 ? offset / MaxOffset() : 0; }
void ScrollArea::SetValue(float value) { SetOffset(value * MaxOffset()); }

void ScrollArea::SetValueUnclamped(float value) {
    StopGliding();
    MoveContent(value * MaxOffset());
}

void ScrollArea::SetOffset(float distance) {
    StopGliding();
    MoveContent(std::clamp(distance, 0.f, MaxOffset()));
}

void ScrollArea::OnFrame() {
    if (isDragging || !glides || (velocity == 0 && Overshoot(offset) == 0)) return;

    const float next = offset + velocity * Time::UnscaledDelta();
    const float overshoot = Overshoot(next);
    // Past an end the speed dies ten times faster than within the range, so a fast glide does not
    // run far out.
    velocity *= Decay(overshoot == 0 ? kGlideFriction : kEdgeFriction);
    if (std::abs(velocity) < kRestingSpeed) velocity = 0;

    // Only the part past the end decays, so the content comes to rest exactly at 0 or MaxOffset.
    // Under 0.005 it snaps there, and the test at the top can then end the work.
    const float left = std::abs(overshoot) < kRestingDistance ? 0 : overshoot * Decay(kSpringBack);
    MoveContent(std::clamp(next, 0.f, MaxOffset()) + left);
}

void ScrollArea::OnDeactivated() {
    EndDrag();
    SetOffset(offset);
}

void ScrollArea::BeginDrag(Vec2 point) {
    isDragging = true;
    // Offset 2 with the pointer at 5 gives -3, and DragTo at the same point gets 5 - 3 = 2 again,
    // so taking hold within the range causes no jump.
    dragOrigin = offset - OffsetAlong(point);
    dragBegan.Raise();
}

void ScrollArea::DragTo(Vec2 point) {
    const float wanted = dragOrigin + OffsetAlong(point);
    const float overshoot = Overshoot(wanted), mostPull = std::max(visibleLength * kMostPull, kRestingDistance);
    // In a view of 4 the most pull is 1: going 1 too far shows as tanh(0.5), about 0.46, and no
    // pull exceeds 1. The lower bound on mostPull prevents a division by 0 when the view has no
    // length.
    const float next = wanted - overshoot + mostPull * std::tanh(overshoot / mostPull / 2);
    // A frame of no length would divide by zero, so it keeps the old velocity.
    if (const float delta = Time::UnscaledDelta(); delta > 0)
        velocity = glm::mix((next - offset) / delta, velocity, Decay(kVelocityMemory));
    MoveContent(next);
}

void ScrollArea::EndDrag() {
    // A call without a drag, such as from OnDeactivated, ends here and raises nothing.
    if (!std::exchange(isDragging, false)) return;
    if (!glides) StopGliding();
    dragEnded.Raise();
}

float ScrollArea::OffsetAlong(Vec2 point) const {
    const Vec3 local = ToLocal(point);
    // The signs mirror MoveContent, so that the content follows the pointer on both axes.
    return axis == Axis::Vertical ? local.y : -local.x;
}

float ScrollArea::Overshoot(float distance) const { return distance - std::clamp(distance, 0.f, MaxOffset()); }

void ScrollArea::MoveContent(float distance) {
    const bool hasMoved = std::exchange(offset, distance) != distance;
    if (content && axis == Axis::Vertical) content->SetLocalY(offset);
    if (content && axis == Axis::Horizontal) content->SetLocalX(-offset);
    if (hasMoved) scrolled.Raise();
}
