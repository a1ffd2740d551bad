#pragma once

#include <array>
#include <span>

#include "engine/draw/gl/gl_texture.h"

namespace engine {

// Without a GPU every pixel is paid for, so each shader does one small thing.
enum class Shader {
    Solid,
    Picture,
    // Four samples, `detail` apart from the middle: for pictures shown far below their size.
    ShrunkPicture,
    // A distance field; `detail` holds the slope and offset that turn its value into coverage.
    Glyph,
    // The colour, wherever the texture is clear.
    AroundMask,
};

struct Material {
    Shader shader = Shader::Solid;
    TextureId texture;
    bool blends = true;
    // Each pixel takes the one texel under its centre: for a picture shown texel for pixel, which looks the same
    // as blending four texels and costs much less without a GPU.
    bool takesNearestTexel = false;

    bool operator==(const Material&) const = default;
};

struct Vertex {
    // Pixels from the lower left.
    Vec2 at;
    Vec2 uv;
    Vec2 detail;
    // Premultiplied, so that an alpha of 0 adds light and needs no blend mode of its own.
    std::array<uint8_t, 4> color;
};

// One draw call.
struct Batch {
    bool operator==(const Batch& other) const;

    Material material;
    std::optional<Rect> scissor;
    std::vector<Vertex> triangles;

    // Where its shapes lie, together and one by one, and how many of the triangles' corners each has.
    Rect bounds;
    std::vector<Rect> shapes;
    std::vector<size_t> shapeCorners;
};

// Gathers shapes, given from back to front, into few batches: a shape joins an earlier batch of its material
// whenever nothing that is drawn in between overlaps it. A shape that lies wholly under an opaque rectangle drawn
// later is left out, as no pixel of it would show; a batch that it leaves empty keeps its place for later shapes and
// takes no draw call.
class DrawList {
public:
    // The clip lies on whole pixels.
    void Add(const Material& material, std::span<const Vertex> triangles, Rect bounds, Rect clip);

    const std::vector<Batch>& Batches() const { return batches; }
    bool operator==(const DrawList&) const = default;

private:
    void LeaveOutWhatIsUnder(const Rect& cover);
    Batch& BatchFor(const Material& material, const std::optional<Rect>& scissor, const Rect& bounds);

    std::vector<Batch> batches;
};

// All that one picture of the scene takes. Equal frames look alike.
struct Frame {
    int DrawCalls() const;
    bool operator==(const Frame&) const = default;

    int width = 0;
    int height = 0;
    // Drawn first, each into a texture of the frame's size.
    std::vector<DrawList> masks;
    DrawList scene;
};

bool Overlap(const Rect& a, const Rect& b);
// Has no area, or less than none, where they don't overlap.
Rect Intersection(const Rect& a, const Rect& b);

}  // namespace engine
