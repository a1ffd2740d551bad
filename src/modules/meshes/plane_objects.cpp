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

void AddVertex(Mesh& mesh, Vec3 position, Color color) {
    mesh.vertices.push_back(position);
    mesh.uvs.emplace_back(0, 0);
    mesh.colors.push_back(color);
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
    Object().GetOrAdd<MeshDrawer>().mesh = innerRadius > 0 ? BuildRing() : BuildDisc();
}

void PlaneRoundSpotObject::Recolor(Color inner, Color outer) {
    if (IsSameColor(inner, innerColor)) return;
    innerColor = inner;
    outerColor = outer;
    BuildMesh();
}

Vec3 PlaneRoundSpotObject::PointAt(int segment, float radius) const {
    const double angle = (segment + 0.5) * 2 * std::numbers::pi / divideCount;
    return Vec3(radius * std::sin(angle), radius * std::cos(angle), 0);
}

Mesh PlaneRoundSpotObject::BuildDisc() const {
    Mesh mesh;
    const int center = divideCount;
    for (int i = 0; i < divideCount; ++i) {
        AddVertex(mesh, PointAt(i, outerRadius), outerColor);
        mesh.triangles.insert(mesh.triangles.end(), {center, i, (i + 1) % divideCount});
    }
    AddVertex(mesh, Vec3(0), innerColor);
    return mesh;
}

Mesh PlaneRoundSpotObject::BuildRing() const {
    Mesh mesh;
    for (int i = 0; i < divideCount; ++i) {
        AddVertex(mesh, PointAt(i, innerRadius), innerColor);
        AddVertex(mesh, PointAt(i, outerRadius), outerColor);
        const int inner = 2 * i, nextInner = 2 * ((i + 1) % divideCount);
        mesh.triangles.insert(mesh.triangles.end(), {inner, inner + 1, nextInner + 1, inner, nextInner + 1, nextInner});
    }
    return mesh;
}
