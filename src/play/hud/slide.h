#pragma once

#include "engine/scene/scene_object.h"

// Moves its object between two local places along one axis. It fades as it leaves, since a wide window has no edge
// near enough to hide behind.
class Slide final : public Component {
public:
    enum class Axis { X, Y };
    static constexpr float kDuration = 0.2f;

    Slide(Axis axis, float in, float out) : axis(axis), in(in), out(out) {}

    void SetIn() { Set(in, 1); }
    void SetOut() { Set(out, 0); }
    Tween SlideIn() { return SlideTo(in, 1); }
    Tween SlideOut() { return SlideTo(out, 0); }

    // In the world: from where the object is to where it rests when in.
    Vec2 WayIn() const;

    Axis axis;
    float in, out;

private:
    Vec3 LocalPlace(float along) const;
    void Set(float along, float opacity);
    Tween SlideTo(float along, float opacity);

    Scope movement;
};
