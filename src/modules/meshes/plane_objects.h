#pragma once

#include "engine/draw/mesh.h"

// Simple shapes, built on their first frame into the MeshDrawer of their object, which they add where it has none.

class PlaneMeshObject final : public Component {
public:
    Color GetColor() const { return colors.empty() ? Color::White() : colors.front(); }
    // Replaces the colours that there are.
    void SetColor(Color color);
    void BuildMesh();

    Rect region{{-1, -1}, {1, 1}};
    Rect uv{{0, 0}, {1, 1}};
    Vec3 scale{1, 1, 1};
    // Used when there are four: lower left, upper left, lower right, upper right.
    std::vector<Color> colors;

protected:
    void OnFirstFrame() override { BuildMesh(); }
};

// A disc, or with an inner radius a ring, shaded from the inside out.
class PlaneRoundSpotObject final : public Component {
public:
    Color GetColor() const { return innerColor; }
    // One flat colour.
    void SetColor(Color color) { Recolor(color, color); }
    // Fading out towards the rim.
    void SetColorOuterBlur(Color color) { Recolor(color, color.WithAlpha(0)); }
    void BuildMesh();

    int divideCount = 36;
    float innerRadius = 0, outerRadius = 1;
    Color innerColor = Color::White(), outerColor = Color::Black();

protected:
    void OnFirstFrame() override { BuildMesh(); }

private:
    void Recolor(Color inner, Color outer);
    Vec3 PointAt(int segment, float radius) const;
    Mesh BuildDisc() const;
    Mesh BuildRing() const;
};
