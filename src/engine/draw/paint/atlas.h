#pragma once

#include <span>

#include "engine/base/parallel.h"
#include "engine/draw/paint/picture.h"
#include "engine/draw/sprite.h"

namespace engine {

struct AtlasSprite {
    // The smallest version that is sharp when shown that large.
    const AtlasSprite& VersionFor(Vec2 pixels) const;

    SpriteInfo info;
    // The resource that holds its pixels: premultiplied RGBA rows from the top, compressed with Zstandard.
    std::string file;
    int width = 0, height = 0;
    // Only very large pictures have one.
    std::unique_ptr<AtlasSprite> half;
};

struct AtlasPictures {
    Picture whole;
    // Of the part within the border.
    PixelTraits middle;
};

// The sprites that the build has drawn. Each is read when it is first painted, and after that only the graphics driver
// holds its pixels. Small ones share pages, and give their room back once they have been unseen for a while; a large
// one has a texture to itself, for as long as there is room. A sprite that has lost its room is read again when shown.
// Of those unseen equally long, the first by name goes first, so that the same play puts each in the same place.
namespace Atlas {

const AtlasSprite* Find(std::string_view name);
// Null for an empty name too; an unknown one is an error in the log, once.
const AtlasSprite* FindOrReport(std::string_view name);

// Good until the frame ends.
const AtlasPictures& PicturesOf(const AtlasSprite& sprite);

struct Unpacked;

// Reads those of the sprites that are new on the helper threads from the moment it is made, while this one goes on;
// Finish hands them to the graphics driver in the order in which they come.
class Preparation {
public:
    explicit Preparation(std::span<const AtlasSprite* const> sprites);
    Preparation(const Preparation&) = delete;
    ~Preparation();

    void Finish();

private:
    std::vector<const AtlasSprite*> missing;
    std::vector<std::optional<Unpacked>> unpacked;
    // Declared after what it fills, so that it is waited for before that goes.
    InBackground unpacking;
};

// With straight alpha.
const Image& PixelsOf(const AtlasSprite& sprite);

// Once a frame has been drawn: makes room by dropping the large sprites that have not been seen for longest, and the
// small ones that have not been seen for a minute. After a frame that read no sprite, it readies a blank shared page.
void EndFrame();
// Before the graphics context ends.
void ReleasePages();

}  // namespace Atlas
}  // namespace engine
