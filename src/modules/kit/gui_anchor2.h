#pragma once

#include "engine/scene/camera.h"

// Moves and scales its object once, at creation, from a layout made for 2:3 (or 3:2) to the shape of the view.
class GUIAnchor2 final : public Component {
public:
    struct Range {
        std::string ToString() const;

        float min = 0, max = 2;
    };
    // One edge keeps the object's distance from it; two opposite edges keep its place between them.
    struct Anchor {
        bool left = false, right = false, top = false, bottom = false;
    };
    // The first two follow the view's width, the ORTH ones its height.
    enum class eScaleType { NONE, ALL, HORIZON, ORTH_ALL, ORTH_HORIZON };

    static bool IsPortrate();

    // When left empty, the main camera.
    Handle<Camera> viewCamera;
    // Only aspects strictly within it are adapted to.
    Range range;
    Anchor anchor;
    eScaleType scale = eScaleType::NONE;
    float rate = 1;

private:
    void OnCreated() override;
    void FitWidth(Vec3 position, float aspect, float designAspect);
    void FitHeight(Vec3 position, float growth);
    float HalfHeight() const { return viewCamera->ViewSize().y / 2; }
};
