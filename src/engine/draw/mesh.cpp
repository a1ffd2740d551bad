/*
 * Builds and measures triangle meshes and paints them. TrianglesOf turns the index list into
 * separate tinted corners, leaving out what is malformed, and MeshDrawer::Paint moves their
 * coordinates onto a texture or sprite before filling them.
 */
#include "engine/draw/mesh.h"

#include <algorithm>

#include "engine/draw/paint/atlas.h"
#include "engine/draw/paint/color_math.h"
#include "engine/draw/paint/mesh_triangles.h"
#include "engine/draw/texture.h"

using namespace engine;

Mesh Mesh::Quad(Rect area) {
    // The two triangles share the diagonal from the first corner to the third.
    return {
        .vertices = {Vec3(area.min, 0), {area.max.x, area.min.y, 0}, Vec3(area.max, 0), {area.min.x, area.max.y, 0}},
        .uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
        .triangles = {0, 1, 2, 0, 2, 3}};
}

Rect Mesh::Bounds() const {
    if (vertices.empty()) return {};
    // Starts from a real vertex, so that the origin is not drawn into the bounds.
    Rect bounds{Vec2(vertices.front()), Vec2(vertices.front())};
    for (Vec3 vertex : vertices) bounds = bounds.Joined({Vec2(vertex), Vec2(vertex)});
    return bounds;
}

Triangles engine::TrianglesOf(const Mesh& mesh, Color tint) {
    Triangles triangles;
    // One or two indices left at the end are ignored: of 7, the first 6 make two triangles.
    for (size_t first = 0; first + 3 <= mesh.triangles.size(); first += 3) {
        const std::span indices(&mesh.triangles[first], 3);
        // A negative index becomes a huge size_t here, so this one comparison drops its triangle
        // too.
        if (std::ranges::any_of(indices, [&](size_t index) { return index >= mesh.vertices.size(); })) continue;
        for (size_t index : indices)
            triangles.push_back({Vec2(mesh.vertices[index]), index < mesh.uvs.size() ? mesh.uvs[index] : Vec2(),
                                 index < mesh.colors.size() ? Tinted(mesh.colors[index], tint) : tint});
    }
    return triangles;
}

void MeshDrawer::Paint(Painter& painter) const {
    Triangles triangles = TrianglesOf(mesh, GetColor());
    const auto fillWith = [&](const Picture& picture) {
        for (Corner& corner : triangles) corner.uv = picture.Uv(corner.uv + textureOffset);
        painter.Fill(triangles, picture);
    };
    // A texture wins over a sprite name. With an unknown sprite nothing is painted, whereas an
    // empty name fills with plain colour.
    if (texture) return fillWith(texture->Uploaded());
    if (spriteName.empty()) return painter.Fill(triangles);
    if (const AtlasSprite* sprite = Atlas::FindOrReport(spriteName)) fillWith(Atlas::PicturesOf(*sprite).whole);
}
