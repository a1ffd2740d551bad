#pragma once

#include "engine/draw/gl/gl_texture.h"

namespace engine {

// A part of a texture, ready to be painted.
struct Picture {
    static Picture Of(const GlTexture& texture, PixelBox box, PixelTraits traits = {}) {
        const Vec2 size = texture.Size();
        const Vec2 lowerLeft(box.x, box.y + box.height);
        return {texture.Id(), size, lowerLeft / size, Vec2(box.width, -box.height) / size, traits};
    }

    // The texture coordinates of a point given in fractions from the lower left corner.
    Vec2 Uv(Vec2 share) const { return {uvOrigin.x + share.x * uvSpan.x, uvOrigin.y + share.y * uvSpan.y}; }

    Rect WholeUv() const { return {uvOrigin, uvOrigin + uvSpan}; }

    TextureId texture;
    Vec2 textureSize;
    Vec2 uvOrigin;
    Vec2 uvSpan;
    PixelTraits traits;
};

}  // namespace engine
