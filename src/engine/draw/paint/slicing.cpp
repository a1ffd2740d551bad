/*
 * Works out which rectangles of a sprite show which parts of its picture, and which convex pieces
 * of an area a turning hand sweeps. SlicesOf cuts each axis by itself into border and middle
 * bands, crops them to the visible part, and then crosses rows with columns. SweptPieces is
 * independent of that and cuts the area with lines through the centre.
 */
#include "engine/draw/paint/slicing.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kMostTilesInARow = 256;

// A slice along one axis.
struct Band {
    float from, to;
    // The stretch of the picture that the band shows, in fractions of its length.
    float partFrom, partTo;
    bool isMiddle;
};

// A sprite along one axis.
struct Axis {
    float from, to;
    // Fractions of the way between `from` and `to`.
    float visibleFrom, visibleTo;
    float pictureLength;
    float startBorder, endBorder;
};

void AddVisible(std::vector<Band>& bands, const Axis& axis, const Band& band) {
    const float from = std::max(band.from, std::lerp(axis.from, axis.to, axis.visibleFrom));
    const float to = std::min(band.to, std::lerp(axis.from, axis.to, axis.visibleTo));
    // Also drops bands that cropping turned inside out and borders of no width, so partAt divides
    // by a positive length.
    if (to - from < 1e-5f) return;
    const auto partAt = [&](float at) {
        // A band from 0 to 10 that shows 0 to 0.5 of the picture and is cropped at 4 starts at
        // 0.2.
        return std::lerp(band.partFrom, band.partTo, (at - band.from) / (band.to - band.from));
    };
    bands.push_back({from, to, partAt(from), partAt(to), band.isMiddle});
}

std::vector<Band> BandsOf(const Axis& axis, float cornerScale, Sprite::Fill fill) {
    // The corner scale changes the border's size on the sprite, not the part of the picture it
    // shows.
    const Band middle{axis.from + axis.startBorder * cornerScale, axis.to - axis.endBorder * cornerScale,
                      axis.startBorder / axis.pictureLength, 1 - axis.endBorder / axis.pictureLength, true};
    const float tile = axis.pictureLength - axis.startBorder - axis.endBorder;
    const float tiles = (middle.to - middle.from) / tile;

    std::vector<Band> bands;
    AddVisible(bands, axis, {axis.from, middle.from, 0, middle.partFrom, false});
    // Without a positive tile length `tiles` is meaningless, so that is tested first. Too many
    // tiles would make too many slices; in both cases one middle band is stretched instead.
    if (fill == Sprite::Fill::Tile && tile > 0 && tiles <= kMostTilesInARow) {
        for (float index = 0; index < tiles; ++index) {
            // A picture of 64 with borders of 16 has a tile of 32. A middle of 80 then holds 2.5
            // tiles: two whole ones and one that shows the first half of the tile.
            const float share = std::min(tiles - index, 1.f);
            AddVisible(bands, axis,
                       {middle.from + index * tile, middle.from + (index + share) * tile, middle.partFrom,
                        std::lerp(middle.partFrom, middle.partTo, share), true});
        }
    } else {
        AddVisible(bands, axis, middle);
    }
    AddVisible(bands, axis, {middle.to, axis.to, middle.partTo, 1, false});
    return bands;
}

// The same on both axes, so that round corners stay round when they have to shrink.
float CornerScale(const Sprite& sprite, const SpriteInfo::Border& border) {
    const Vec2 borders(border.left + border.right, border.top + border.bottom);
    float scale = sprite.borderScale;
    // Borders of 40 together on a side of 20 bring a scale of 1 down to 0.5, so that opposite
    // corners meet instead of overlapping.
    for (int axis : {0, 1})
        if (borders[axis] > 0) scale = std::min(scale, sprite.Size()[axis] / borders[axis]);
    return scale;
}

// The part of a convex polygon on the side of a line that its normal points to.
Polygon KeepSide(const Polygon& polygon, Vec2 onLine, Vec2 normal) {
    Polygon kept;
    for (size_t index = 0; index < polygon.size(); ++index) {
        const Vec2 a = polygon[index], b = polygon[(index + 1) % polygon.size()];
        const float heightA = glm::dot(a - onLine, normal), heightB = glm::dot(b - onLine, normal);
        if (heightA >= 0) kept.push_back(a);
        // Heights of 3 and -1 put the crossing three quarters of the way from a to b. A corner
        // right on the line has height 0 and was kept above, so it isn't added twice.
        if (heightA * heightB < 0) kept.push_back(glm::mix(a, b, heightA / (heightA - heightB)));
    }
    return kept;
}

}  // namespace

std::vector<Slice> SlicesOf(const Sprite& sprite, const SpriteInfo& picture) {
    const Rect area = sprite.LocalBounds();
    const Rect& visible = sprite.visiblePart;
    const auto& [size, border] = picture;
    const float cornerScale = CornerScale(sprite, border);
    const Axis across{area.min.x, area.max.x, visible.min.x, visible.max.x, size.x, border.left, border.right};
    // Fractions run from the bottom up, so the bottom border comes first.
    const Axis up{area.min.y, area.max.y, visible.min.y, visible.max.y, size.y, border.bottom, border.top};

    const std::vector<Band> columns = BandsOf(across, cornerScale, sprite.fill);
    std::vector<Slice> slices;
    for (const Band& row : BandsOf(up, cornerScale, sprite.fill))
        for (const Band& column : columns)
            slices.push_back({{{column.from, row.from}, {column.to, row.to}},
                              {{column.partFrom, row.partFrom}, {column.partTo, row.partTo}},
                              column.isMiddle && row.isMiddle});
    return slices;
}

std::vector<Polygon> SweptPieces(const Rect& area, Vec2 center, float degrees) {
    const Polygon whole{area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
    const Vec2 right(1, 0);
    // Points to the side the hand has come from: left at 0 degrees, up at 90.
    const Vec2 behindHand = Rotated(-right, -degrees);
    const Polygon rightHalf = KeepSide(whole, center, right);
    // Up to half a turn, one cut through the right half is enough. Beyond that the swept shape may
    // not be convex, so the right half stays whole and the left half is cut separately.
    if (degrees <= 180) return {KeepSide(rightHalf, center, behindHand)};
    return {rightHalf, KeepSide(KeepSide(whole, center, -right), center, behindHand)};
}

}  // namespace engine
