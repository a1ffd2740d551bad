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

    // A disc has its rim and then its centre; a ring has an inner and an outer vertex for each segment.
    std::vector<Vec3> BuildVertices() const;
    std::vector<Vec2> BuildUvs() const;
    std::vector<int> BuildTriangles() const;
    std::vector<Color> BuildColors() const;

    int divideCount = 36;
    float innerRadius = 0, outerRadius = 1;
    Color innerColor = Color::White(), outerColor = Color::Black();

protected:
    void OnFirstFrame() override { BuildMesh(); }

private:
    void Recolor(Color inner, Color outer);
    bool IsRing() const { return innerRadius > 0; }
    int VertexCount() const { return IsRing() ? 2 * divideCount : divideCount + 1; }
    bool IsInner(int vertex) const { return IsRing() ? vertex % 2 == 0 : vertex == divideCount; }
};
