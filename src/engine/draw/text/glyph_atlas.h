#pragma once

#include <span>

#include "engine/base/parallel.h"
#include "engine/draw/paint/picture.h"
#include "engine/draw/text/face.h"
#include "engine/draw/text/glyph_bitmap.h"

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

// Whether this thread lays out text, with the glyphs' faces, before Finish: it may not share a face with the helpers.
enum class Meanwhile { NoText, Text };

// Makes the pictures that these glyphs lack yet on the helper threads from the moment it is made, while this one goes
// on; Finish packs them in the order in which they come.
class Preparation {
public:
    explicit Preparation(std::span<const Glyph> glyphs, Meanwhile meanwhile = Meanwhile::NoText);
    Preparation(const Preparation&) = delete;
    ~Preparation();
    void Finish();

private:
    bool isFinished = false;
    std::vector<Glyph> missing;
    std::vector<GlyphBitmap> bitmaps;
    // Declared after what it fills, so that it is waited for before that goes.
    InBackground making;
};

// While one is, no face that it needs may close.
bool IsPreparing();
// Before the face closes, once no frame that is still to be drawn shows its glyphs: their room on the pages is given
// back.
void Forget(const Face& face);

// Before the graphics context ends. Also closes the faces that the helpers opened.
void ReleasePages();

}  // namespace GlyphAtlas
}  // namespace engine
