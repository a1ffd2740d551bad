/*
 * Puts an object at one of two places along its axis, at once or by a tween, with its opacity
 * changing in step.
 */
#include "play/hud/slide.h"

// The resting place is local, so it goes through the parent before the world position is
// subtracted; the result is zero when in.
Vec2 Slide::WayIn() const { return Vec2(Parent()->ToWorld(LocalPlace(in)) - Position()); }

Vec3 Slide::LocalPlace(float along) const {
    Vec3 place = LocalPosition();
    (axis == Axis::X ? place.x : place.y) = along;
    return place;
}

void Slide::Set(float along, float opacity) {
    // Ends a slide under way, which would otherwise pull the object off the place set next.
    movement.Renew();
    SetLocalPosition(LocalPlace(along));
    SetOpacity(opacity);
}

Tween Slide::SlideTo(float along, float opacity) {
    return Sequence(movement)
        .Append(axis == Axis::X ? LocalMoveXTo(along, kDuration) : LocalMoveYTo(along, kDuration))
        .Join(OpacityTo(opacity, kDuration));
}
