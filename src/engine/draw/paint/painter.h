#pragma once

#include <functional>

#include "engine/draw/gl/draw_list.h"
#include "engine/draw/paint/picture.h"
#include "engine/scene/transform.h"

namespace engine {

class GlDevice;

// A corner of a triangle, in the space that is being painted in.
struct Corner {
    Vec2 at;
    Vec2 uv;
    Color color;
    Vec2 detail;
};

using Triangles = std::vector<Corner>;

// The corners go round the quadrilateral.
void AddQuad(Triangles& triangles, const Corner& a, const Corner& b, const Corner& c, const Corner& d);
// `uv` gives the texture coordinates at the area's `min` and `max`.
void AddRect(Triangles& triangles, const Rect& area, const Rect& uv, Color color, Vec2 detail = {});

enum class Blend { Normal, Additive };

// Records what the drawables of one camera show, choosing the cheapest way to draw each shape.
class Painter {
public:
    // The view is the part of the world that fills the frame.
    Painter(GlDevice& device, Frame& frame, Rect view);

    // Sets up for the next drawable.
    void Begin(const Affine& objectToWorld, float opacity, const std::optional<Rect>& worldClip);
    void SetSpace(const Affine& spaceToWorld);

    // How large a unit of the current space appears.
    float PixelsPerUnit() const;
    // False for an area of the current space that lies wholly outside the frame or the clip.
    bool CanShow(const Rect& area) const;
    // The nearest height that falls between two rows of pixels; unchanged in a space that is turned.
    float SnapToPixelRow(float y) const;

    void Fill(std::span<const Corner> triangles);
    void Fill(std::span<const Corner> triangles, const Picture& picture, Blend blend = Blend::Normal);
    void FillGlyphs(std::span<const Corner> triangles, TextureId distanceField);
    // Fills the whole view, apart from whatever the function paints.
    void FillAround(Color color, const std::function<void()>& paintHoles);

private:
    Rect Project(std::span<const Corner> triangles, Color tint, Blend blend);
    bool IsProjectionOpaque() const;
    void Submit(const Material& material, const Rect& bounds);
    void FillPixels(const Rect& area, Color color, const Material& material);

    GlDevice& device;
    Frame& frame;
    DrawList* list;
    Rect wholeFrame;
    Affine worldToPixels;

    Affine toPixels;
    float opacity = 1;
    std::optional<Rect> clip;
    // The shape in hand.
    std::vector<Vertex> projected;
};

}  // namespace engine
