#pragma once

#include "engine/scene/camera.h"

// Holds its object at a point of its camera's frame, whatever the window's shape: `Anchor(Pivot::TopLeft, {1, -1})`.
// It places the object when activated and when the view changes; what is animated belongs on a child.
class Anchor final : public Component {
public:
    explicit Anchor(Vec2 point, Vec2 offset = {}) : point(point), offset(offset) {}

    void Apply();

    Vec2 point;
    Vec2 offset;
};

// Calls a layout function with its camera's frame when activated and whenever the view changes.
class FrameLayout final : public Component {
public:
    explicit FrameLayout(std::function<void(Rect frame)> layOut) : layOut(std::move(layOut)) {}

    void Apply();

private:
    std::function<void(Rect frame)> layOut;
};

// A rectangle laid out within that of its parent object, or within its camera's view where the parent has none. It
// places its object at its pivot, and gives its size to the sprite, collider and clip of the object.
class AnchoredRect final : public Component {
public:
    // In the object's own space.
    Rect Area() const;
    Vec2 Size() const { return Area().Size(); }
    // Lays out this rectangle and those below it now; otherwise that happens late in the frame.
    void Apply();

    // Fractions of the parent's rectangle. Where they differ, the rectangle stretches with it.
    Vec2 anchorMin = Pivot::Center, anchorMax = Pivot::Center;
    Vec2 pivot = Pivot::Center;
    // Of the pivot, from its place between the anchors.
    Vec2 anchoredPosition;
    // Added to the span between the anchors.
    Vec2 extraSize;

    Event<> resized;
};
