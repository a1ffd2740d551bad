#pragma once

#include <array>
#include <span>

#include "engine/draw/mesh.h"

// One picture of an atlas, as a quad.
struct SpriteDefinition {
    // For a MeshDrawer that names the sprite. An unknown name gives a unit square.
    static SpriteDefinition Of(std::string_view spriteName);

    // In world units: the picture with and without its transparent margin, and one pixel.
    Vec2 untrimmedSize{1, 1};
    Rect quad{{0, 0}, {1, 1}};
    Vec2 texelSize{1, 1};
    Rect uv{{0, 0}, {1, 1}};
    // Of the corners bottom left, bottom right, top left, top right.
    std::array<int, 6> indices{0, 3, 1, 2, 3, 0};
    // Stored turned in its atlas, so that x runs along v.
    bool isRotated = false;
};

// A nine-slice whose edges and centre repeat the picture's middle instead of stretching it. Every tile is a quad.
namespace TileSlicedSpriteGeometry {

struct Layout {
    // In pixels.
    Vec2 dimensions;
    // As fractions of the picture.
    Vec2 borderBottomLeft, borderTopRight;
    Vec2 scale{1, 1};
    // The point of the result that lies at the origin, as a Pivot.
    Vec2 anchor = Pivot::Center;
    // Grows to whole tiles instead of cutting the last.
    bool isFit = false;
};

struct BufferSizes {
    int numVertices, numIndices;
};

BufferSizes GetTileSlicedSpriteGeomDesc(const SpriteDefinition& spriteDef, const Layout& layout);
// These fill buffers of at least those sizes from their start. The first gives the bounds.
Rect SetTileSlicedSpriteGeom(std::span<Vec3> pos, std::span<Vec2> uv, const SpriteDefinition& spriteDef,
                             const Layout& layout);
void SetTileSlicedSpriteIndices(std::span<int> indices, int vStart, const SpriteDefinition& spriteDef,
                                const Layout& layout);

// All three steps.
Mesh MakeMesh(const SpriteDefinition& spriteDef, const Layout& layout);

}  // namespace TileSlicedSpriteGeometry
