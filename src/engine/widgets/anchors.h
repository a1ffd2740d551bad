#pragma once

#include "engine/scene/camera.h"

// Base of the components that lay something out by their camera's frame: when activated and when the view changes.
class FrameFollower : public Component {
public:
    // Does nothing while the object is on no camera's stage.
    void Apply();

protected:
    virtual void LayOut(Rect frame) = 0;
    void OnActivated() override;
    void OnLateFrame() override;

private:
    void OnCreated() override;
    void ApplyIfChanged();

    Vec2 appliedSize{0, 0};
};

// Holds its object at a point of its camera's frame, whatever the window's shape: `Anchor(Pivot::TopLeft, {1, -1})`.
// It places the object when activated and when the view changes; what is animated belongs on a child.
class Anchor final : public FrameFollower {
public:
    explicit Anchor(Vec2 point, Vec2 offset = {}) : point(point), offset(offset) {}

    Vec2 point;
    Vec2 offset;

private:
    void LayOut(Rect frame) override;
    void OnLateFrame() override;
    Vec2 ParentScale() const;

    Vec2 appliedParentScale{1, 1};
};

// Calls a layout function with its camera's frame when activated and whenever the view changes.
class FrameLayout final : public FrameFollower {
public:
    explicit FrameLayout(std::function<void(Rect frame)> layOut) : layOut(std::move(layOut)) {}

private:
    void LayOut(Rect frame) override { layOut(frame); }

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

private:
    void OnActivated() override { LayOut(); }
    void OnLateFrame() override { LayOut(); }
    void LayOut();
    // In the parent's space.
    Rect ParentArea() const;

    Vec2 appliedSize{0, 0};
};
