#pragma once

#include <span>

#include "engine/draw/paint/picture.h"
#include "engine/draw/text/face.h"

namespace engine {

struct GlyphPicture {
    // A distance field, or the colours of a coloured face.
    Picture picture;
    // In ems from the pen. A blank glyph has no area.
    Rect area;
};

// Textures that glyphs are packed into as they are first painted.
namespace GlyphAtlas {

// The rim of a bitmap is never shown, so that no sample mixes in a neighbour.
constexpr int kRim = 2;

const GlyphPicture& PictureOf(Glyph glyph);
// Makes the pictures that these glyphs lack yet, on several threads at once, and packs them in the order in which
// they come.
void Prepare(std::span<const Glyph> glyphs);
// Before the graphics context ends.
void ReleasePages();

}  // namespace GlyphAtlas
}  // namespace engine
