#pragma once

#include "engine/draw/pixels.h"

namespace engine {

// The driver reuses its names. The serial tells a new texture from the one that an earlier frame showed.
struct TextureId {
    unsigned name = 0;
    unsigned serial = 0;

    bool operator==(const TextureId&) const = default;
};

// Pixels held by the graphics driver. Needs a current context.
class GlTexture {
public:
    enum class Format { Rgba, Alpha };

    // Without pixels its content is undefined.
    GlTexture(int width, int height, Format format, const uint8_t* pixels, bool repeats = false);
    GlTexture(const GlTexture&) = delete;
    ~GlTexture();

    // Only for parts that the frame on screen does not show.
    void Write(PixelBox box, const uint8_t* pixels);

    TextureId Id() const { return id; }
    Vec2 Size() const { return Vec2(width, height); }

    const int width;
    const int height;

private:
    Format format;
    TextureId id;
};

// A texture to draw into.
class RenderTarget {
public:
    // Throws std::runtime_error when the driver cannot make one of this size.
    RenderTarget(int width, int height);
    ~RenderTarget();

    unsigned Framebuffer() const { return framebuffer; }
    // Premultiplied.
    Image Read() const;

    const GlTexture texture;

private:
    unsigned framebuffer = 0;
};

}  // namespace engine
