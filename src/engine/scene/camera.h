#pragma once

#include "engine/scene/scene_object.h"

// A line from a point of the window straight into the world.
struct Ray {
    // Pixels from the lower left.
    Vec2 screen;
    // Where it passes in the world of the camera that made it.
    Vec2 world;
};

// An orthographic view, centred on its object. A camera shows its stage: its object's parent and all below, apart
// from stages of other cameras. Cameras are drawn by rising depth; within one, far things (large z) come first, and
// at equal z the order of the tree holds. What lies on no stage is neither drawn nor hit.
class Camera final : public Component {
public:
    // The view that layouts are made for.
    static inline const Vec2 kDesignSize{11.25f, 20};

    // The running cameras, by rising depth.
    static std::vector<Camera*> All();
    // The running camera marked as main, else the lowest one; null without any.
    static Camera* Main();
    // The camera on whose stage something stands, active or not.
    static Camera* Of(const Placed& thing);

    SceneObject& Stage() const;

    // The world size of the whole window: twice the orthographic size high, or higher where the window is too narrow
    // to show the minimum width.
    Vec2 ViewSize() const;
    Rect View() const;
    // The middle of the view, no wider than 3:4: where controls belong. Scenery fills the rest.
    Rect Frame() const;

    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Place world) const;
    Ray RayThrough(Vec2 screen) const;

    float depth = 0;
    float orthographicSize = kDesignSize.y / 2;
    float minimumWidth = kDesignSize.x;
    bool isMain = false;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
};
