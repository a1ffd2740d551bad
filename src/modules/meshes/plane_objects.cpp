#include "modules/meshes/plane_objects.h"

#include <numbers>

#include "platform/diagnostics/debugger.h"

namespace {

bool IsSameColor(Color x, Color y) {
    const auto square = [](float value) { return value * value; };
    return square(x.r - y.r) + square(x.g - y.g) + square(x.b - y.b) + square(x.a - y.a) < 1e-10f;
}

std::vector<Vec2> CornersOf(Rect area) {
    return {area.min, Vec2(area.min.x, area.max.y), Vec2(area.max.x, area.min.y), area.max};
}

}  // namespace

void PlaneMeshObject::SetColor(Color color) {
    if (colors.empty() || IsSameColor(color, GetColor())) return;
    std::ranges::fill(colors, color);
    BuildMesh();
}

void PlaneMeshObject::BuildMesh() {
    Mesh mesh{.uvs = CornersOf(uv), .triangles = {0, 1, 3, 0, 3, 2}};
    for (const Vec2& corner : CornersOf(region)) mesh.vertices.emplace_back(corner * Vec2(scale), 0);
    if (colors.size() == mesh.vertices.size()) mesh.colors = colors;
    Object().GetOrAdd<MeshDrawer>().mesh = std::move(mesh);
}

void PlaneRoundSpotObject::BuildMesh() {
    if (!Debugger::Assert(divideCount > 0, "PlaneRoundSpotObject needs at least one segment")) return;
    Object().GetOrAdd<MeshDrawer>().mesh = {
        .vertices = BuildVertices(), .uvs = BuildUvs(), .colors = BuildColors(), .triangles = BuildTriangles()};
}

std::vector<Vec3> PlaneRoundSpotObject::BuildVertices() const {
    std::vector<Vec3> vertices;
    for (int i = 0; i < VertexCount(); ++i) {
        const int segment = IsRing() ? i / 2 : i;
        const double angle = (segment + 0.5) * 2 * std::numbers::pi / divideCount;
        const float radius = IsInner(i) ? std::max(innerRadius, 0.f) : outerRadius;
        vertices.emplace_back(radius * std::sin(angle), radius * std::cos(angle), 0);
    }
    return vertices;
}

std::vector<Vec2> PlaneRoundSpotObject::BuildUvs() const { return std::vector(std::max(VertexCount(), 0), Vec2(0)); }

std::vector<int> PlaneRoundSpotObject::BuildTriangles() const {
    std::vector<int> triangles;
    for (int i = 0; i < divideCount; ++i) {
        const int next = (i + 1) % divideCount;
        if (IsRing())
            triangles.insert(triangles.end(), {2 * i, 2 * i + 1, 2 * next + 1, 2 * i, 2 * next + 1, 2 * next});
        else
            triangles.insert(triangles.end(), {divideCount, i, next});
    }
    return triangles;
}

std::vector<Color> PlaneRoundSpotObject::BuildColors() const {
    std::vector<Color> colors;
    for (int i = 0; i < VertexCount(); ++i) colors.push_back(IsInner(i) ? innerColor : outerColor);
    return colors;
}

void PlaneRoundSpotObject::Recolor(Color inner, Color outer) {
    if (IsSameColor(inner, innerColor)) return;
    innerColor = inner;
    outerColor = outer;
    BuildMesh();
}
