#pragma once

#include "engine/scene/camera.h"

// A box that rays can hit while the component runs. It is hit at its object's z, and not where a Clip hides it.
class BoxCollider final : public Component {
public:
    explicit BoxCollider(Vec2 size = {1, 1}, Vec2 center = {}) : size(size), center(center) {}

    // False for a box scaled to nothing.
    bool Contains(Vec2 world) const;
    Rect WorldBounds() const;

    Vec2 size;
    Vec2 center;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
};

// The hit of the topmost camera that has one, and of its hits the nearest; at equal z, the later in the tree. So a
// popup's curtain shields every layer below it, whichever camera made the ray. Null when nothing is hit.
BoxCollider* Raycast(Vec2 screen);
inline BoxCollider* Raycast(const Ray& ray) { return Raycast(ray.screen); }
