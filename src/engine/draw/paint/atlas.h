#pragma once

#include "engine/draw/paint/picture.h"
#include "engine/draw/sprite.h"

namespace engine {

struct AtlasSprite {
    SpriteInfo info;
    size_t page = 0;
    PixelBox box;
};

struct AtlasPictures {
    Picture whole;
    // Of the part within the border.
    PixelTraits middle;
};

// The sprites that the build has packed into pages. A page is read when it is first painted from, and after that only
// the graphics driver holds its pixels.
namespace Atlas {

const AtlasSprite* Find(std::string_view name);
// Null for an empty name too; an unknown one is an error in the log, once.
const AtlasSprite* FindOrReport(std::string_view name);

const AtlasPictures& PicturesOf(const AtlasSprite& sprite);
// With straight alpha.
const Image& PixelsOf(const AtlasSprite& sprite);

// Before the graphics context ends.
void ReleasePages();

}  // namespace Atlas
}  // namespace engine
