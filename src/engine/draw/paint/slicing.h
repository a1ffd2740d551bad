#pragma once

#include <vector>

#include "engine/draw/sprite.h"

// The geometry of sprites: slices, tiles, cropping and the radial fill.
namespace engine {

// A rectangle of the sprite and the part of the picture that it shows, in fractions from the lower left.
struct Slice {
    Rect area;
    Rect part;
    // Lies within the border on both axes.
    bool isMiddle;
};

// In the sprite's own space.
std::vector<Slice> SlicesOf(const Sprite& sprite, const SpriteInfo& picture);

using Polygon = std::vector<Vec2>;

// The convex pieces of the area that a hand passes over which starts at the top and turns clockwise about the centre.
std::vector<Polygon> SweptPieces(const Rect& area, Vec2 center, float degrees);

}  // namespace engine
