#pragma once

#include "engine/draw/text/glyph_bitmap.h"

// A glyph as each texel's distance to its edge, from which it can be drawn sharp at any size and weight.
namespace engine::DistanceField {

constexpr int kTexelsPerEm = 64;
// A texel's value rises evenly from 0, this many texels outside the edge, to 255, that many inside.
constexpr int kOutside = 16;
constexpr int kInside = 6;
// Odd, so that a texel's centre is the centre of a pixel of the source.
constexpr int kOversampling = 3;

// From coverage at kTexelsPerEm * kOversampling. The field has a margin of kOutside all round.
GlyphBitmap From(const GlyphBitmap& coverage);

}  // namespace engine::DistanceField
