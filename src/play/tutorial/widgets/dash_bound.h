#pragma once

#include "engine/draw/mesh.h"
#include "engine/scene/camera.h"
#include "modules/kit/point.h"

// The frame of running dashes within which a tutorial takes input. Its parent is the pivot that places and turns it.
class DashBound final : public Component {
public:
    void SetRect(Rect rect);
    // An outline around cells of a grid.
    void SetBlockPositions(const std::vector<Point>& blocks);
    void SetGreenDot() { SetDot(greenDot); }
    void SetWhiteDot() { SetDot(whiteDot); }
    // The dashes run until the frame is hidden.
    void AnimateTex() { isAnimating = true; }

    // Whether the ray hits the upright box around the frame. A hidden frame is never hit.
    bool IntersectRay(const Ray& ray) const;

    Sequence Show();
    Sequence Hide();
    float Alpha() const { return renderer->Alpha(); }
    void SetAlpha(float alpha) { renderer->SetAlpha(alpha); }

    Handle<MeshDrawer> renderer;
    Color greenDot, whiteDot;
    float blockScale = 1;
    // In hundredths.
    float round = 7, lineWidth = 15, border = 0;

private:
    void OnFrame() override;
    void OnDeactivated() override { isAnimating = false; }
    void SetDot(Color color) { renderer->SetColor(color.WithAlpha(Alpha())); }
    float Scaled(float hundredths) const { return blockScale * hundredths / 100; }

    bool isAnimating = false;
};

// Marks the pivot that carries a dashed frame.
class TutorialBound final : public Component {};
