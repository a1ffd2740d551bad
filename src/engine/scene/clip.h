#pragma once

#include "engine/scene/component.h"

// Confines the drawing and the colliders of its object and all below to an upright rectangle. Clips nest.
class Clip final : public Component {
public:
    explicit Clip(Rect area = {}) : area(area) {}

    // Whether a running clip on or above the thing cuts that point off.
    static bool Hides(const Placed& thing, Vec2 world);

    Rect WorldArea() const;

    // In the object's own space.
    Rect area;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
};
