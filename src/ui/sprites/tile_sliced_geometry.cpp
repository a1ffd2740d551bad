/*
 * Builds the quads of a nine-slice in which the middle repeats. MiddleTiles gives the repeats on
 * each axis, and both the buffer sizes and the vertices derive from it, so they agree as long as
 * the callers pass the same definition and layout. The vertices are written region by region, four
 * to a tile, and the indices follow the same order of quads. MakeMesh sizes the buffers first and
 * then fills them.
 */
#include "ui/sprites/tile_sliced_geometry.h"

#include "engine/draw/sprite.h"

SpriteDefinition SpriteDefinition::Of(std::string_view spriteName) {
    const SpriteInfo* info = SpriteInfo::Find(spriteName);
    if (!info) return {};
    return {info->size, Rect::Around({0, 0}, info->size), Vec2(1 / kSpriteUnitsPerWorldUnit)};
}

namespace TileSlicedSpriteGeometry {
namespace {

// Column and row of the nine regions, in the order of drawing: corners, edges, centre.
constexpr std::pair<int, int> kRegions[] = {{0, 0}, {2, 0}, {0, 2}, {2, 2}, {1, 0}, {1, 2}, {0, 1}, {2, 1}, {1, 1}};

struct Region {
    Rect area;
    // As fractions of the picture.
    Rect part;
    // Repeats on each axis. A fraction cuts the last tile, and 0 on either axis draws nothing.
    Vec2 tiles;
};

// How many times the picture's middle fits on each axis; not always a whole number.
Vec2 MiddleTiles(const SpriteDefinition& sprite, const Layout& layout) {
    const Vec2 pixels = sprite.untrimmedSize / sprite.texelSize;
    const Vec2 borders = (layout.borderBottomLeft + layout.borderTopRight) * pixels;
    Vec2 tiles;
    for (const int axis : {0, 1}) {
        const float middle = pixels[axis] - borders[axis];
        // A picture of 100 pixels with borders of 20 has a middle of 60, so a dimension of 190
        // holds (190 - 40) / 60 = 2.5 tiles: 3 when fitted, otherwise 2.5. Borders that leave no
        // middle give 0 instead of a division by zero.
        const float count = middle > 0 ? std::max((layout.dimensions[axis] - borders[axis]) / middle, 0.f) : 0;
        // A rounding error must not add a sliver of a tile.
        const float whole = std::ceil(count - 1e-4f);
        tiles[axis] = layout.isFit ? whole : std::min(count, whole);
    }
    // For a count of 0, ceil(-1e-4) is -0, which this turns into a plain 0.
    return glm::abs(tiles);
}

Vec2 UvAt(const SpriteDefinition& sprite, Vec2 fraction) {
    return sprite.uv.min + sprite.uv.Size() * (sprite.isRotated ? Vec2(fraction.y, fraction.x) : fraction);
}

// Gives the number of vertices written.
size_t FillTileSlicedSpriteRect(std::span<Vec3> pos, std::span<Vec2> uv, const SpriteDefinition& sprite,
                                const Region& region, Vec2 scale) {
    size_t written = 0;
    for (float row = 0; row < region.tiles.y; ++row) {
        for (float column = 0; column < region.tiles.x; ++column) {
            // Of 2.5 tiles the third shows min(2.5 - 2, 1) = 0.5 of itself.
            const Vec2 tile(column, row), shown = glm::min(region.tiles - tile, 1.f);
            // This order of corners is the one that the definition's `indices` refer to.
            for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
                // The cut tile ends on the region's edge: (2 + 0.5) / 2.5 = 1. Its picture is cut
                // by the same share below, so it isn't squeezed.
                const Vec2 place = region.area.min + region.area.Size() * (tile + corner * shown) / region.tiles;
                pos[written] = Vec3(place * scale, 0);
                uv[written++] = UvAt(sprite, region.part.min + region.part.Size() * corner * shown);
            }
        }
    }
    return written;
}

}  // namespace

BufferSizes GetTileSlicedSpriteGeomDesc(const SpriteDefinition& spriteDef, const Layout& layout) {
    // The borders add two cells to each axis. Tiles of (2.5, 1) give (3 + 2) * (1 + 2) = 15 quads,
    // hence 60 vertices and 90 indices.
    const Vec2 cells = glm::ceil(MiddleTiles(spriteDef, layout)) + 2.f;
    const int quads = cells.x * cells.y;
    return {4 * quads, 6 * quads};
}

Rect SetTileSlicedSpriteGeom(std::span<Vec3> pos, std::span<Vec2> uv, const SpriteDefinition& spriteDef,
                             const Layout& layout) {
    const Vec2 tiles = MiddleTiles(spriteDef, layout), picture = spriteDef.quad.Size();
    const Vec2 low = layout.borderBottomLeft * spriteDef.untrimmedSize;
    const Vec2 high = layout.borderTopRight * spriteDef.untrimmedSize;
    // A fitted size follows from the whole tiles, so it can differ from the dimensions asked for.
    const Vec2 size =
        layout.isFit ? low + high + tiles * (picture - low - high) : layout.dimensions * spriteDef.texelSize;
    // An anchor of 0 puts the low edge at the origin, an anchor of 1 the high edge.
    const Rect whole = Rect::FromCorner(-size * layout.anchor, size);

    const Vec2 places[] = {whole.min, whole.min + low, whole.max - high, whole.max};
    // The borders are fractions of the untrimmed picture but are cut from the trimmed one, so they
    // may reach past it; the clamp keeps them inside.
    const Vec2 parts[] = {Vec2(0), glm::clamp(low / picture, 0.f, 1.f), glm::clamp(1.f - high / picture, 0.f, 1.f),
                          Vec2(1)};
    size_t written = 0;
    for (const auto& [column, row] : kRegions) {
        const auto cell = [column = column, row = row](const Vec2* lines) {
            return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
        };
        // Corners are drawn once, edges repeat along their own axis, and the centre repeats along
        // both.
        const Region region{cell(places), cell(parts), {column == 1 ? tiles.x : 1, row == 1 ? tiles.y : 1}};
        // Each region goes on where the last one stopped, which keeps the quads without gaps for
        // the indices.
        written += FillTileSlicedSpriteRect(pos.subspan(written), uv.subspan(written), spriteDef, region, layout.scale);
    }
    // A negative scale mirrors the result, but the size of the bounds stays positive.
    return Rect::Around(whole.Center() * layout.scale, glm::abs(size * layout.scale));
}

void SetTileSlicedSpriteIndices(std::span<int> indices, int vStart, const SpriteDefinition& spriteDef,
                                const Layout& layout) {
    const int count = GetTileSlicedSpriteGeomDesc(spriteDef, layout).numIndices;
    // Six indices share four vertices: index 7 is the second of quad 1, so with the default order
    // it is vStart + 4 + 3.
    for (int i = 0; i < count; ++i) indices[i] = vStart + i / 6 * 4 + spriteDef.indices[i % 6];
}

Mesh MakeMesh(const SpriteDefinition& spriteDef, const Layout& layout) {
    const BufferSizes sizes = GetTileSlicedSpriteGeomDesc(spriteDef, layout);
    Mesh mesh{.vertices = std::vector<Vec3>(sizes.numVertices),
              .uvs = std::vector<Vec2>(sizes.numVertices),
              .triangles = std::vector<int>(sizes.numIndices)};
    SetTileSlicedSpriteGeom(mesh.vertices, mesh.uvs, spriteDef, layout);
    SetTileSlicedSpriteIndices(mesh.triangles, 0, spriteDef, layout);
    return mesh;
}

}  // namespace TileSlicedSpriteGeometry
