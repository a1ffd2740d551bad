/*
 * Turns triangles from the current space into pixel positions with colours multiplied by alpha,
 * and adds them to a draw list with a material that suits their size, opacity and texture density.
 * Begin sets the transform, opacity and clip for what follows. The fills then pass through
 * Project, which overwrites the shared `projected` vertices, and Submit, which reads them, so
 * projecting again in between replaces the shape in hand. FillAround diverts the list for a while,
 * to record holes as a mask.
 */
#include "engine/draw/paint/painter.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/gl/gl_device.h"
#include "engine/draw/paint/color_math.h"

namespace engine {
namespace {

// From this many pixels on, a cheaper shader saves more than the extra draw call costs.
constexpr float kLargeArea = 160 * 160;
// From this many texels a pixel on, one sample misses so many of them that edges look ragged.
constexpr float kShrunkDensity = 2.4f;
// In texels; any further and samples would reach the neighbours in the atlas.
constexpr float kFarthestSample = 3;

// Judged by the bounding box, so a thin slanted shape can count as large too.
bool IsLarge(const Rect& pixels) { return pixels.Width() * pixels.Height() >= kLargeArea; }

// Whether each pixel's centre falls on a texel's centre, texel for pixel, up or down but not turned.
bool LiesTexelForPixel(std::span<const Vertex> triangles, Vec2 textureSize) {
    constexpr float kTolerance = 1e-3f;
    const Vertex &a = triangles[0], &b = triangles[1], &c = triangles[2];
    const Vec2 side1 = b.at - a.at, side2 = c.at - a.at;
    const float area = side1.x * side2.y - side1.y * side2.x;
    // `area` is twice the triangle's signed area; a tiny one would make the divisions below
    // unreliable.
    if (std::abs(area) < 1) return false;
    const Vec2 texels1 = (b.uv - a.uv) * textureSize, texels2 = (c.uv - a.uv) * textureSize;
    // How far the texture moves, in texels, for a step of one pixel along x and along y.
    const Vec2 alongX = (texels1 * side2.y - texels2 * side1.y) / area;
    const Vec2 alongY = (texels2 * side1.x - texels1 * side2.x) / area;
    const auto isNear = [&](float value, float target) { return std::abs(value - target) < kTolerance; };
    // Either sign passes, so mirrored pictures qualify, while a quarter turn fails because
    // alongX.x is then 0.
    if (!isNear(std::abs(alongX.x), 1) || !isNear(alongX.y, 0) || !isNear(alongY.x, 0) ||
        !isNear(std::abs(alongY.y), 1))
        return false;
    // The texel under the first corner, at the texture's scale, against the pixel grid.
    const Vec2 offset = a.uv * textureSize - Vec2(alongX.x * a.at.x, alongY.y * a.at.y);
    // A corner at pixel 10 that shows texel 74 gives 64, a whole number; at pixel 10.5 it gives
    // 63.5, and pixel centres would fall between texels.
    return isNear(offset.x, std::round(offset.x)) && isNear(offset.y, std::round(offset.y));
}

// Along each axis of the texture, measured on the first triangle.
Vec2 TexelsPerPixel(std::span<const Vertex> triangles, Vec2 textureSize) {
    const Vec2 side1 = triangles[1].at - triangles[0].at, side2 = triangles[2].at - triangles[0].at;
    const float area = std::abs(side1.x * side2.y - side1.y * side2.x);
    // A triangle without area reports no density, which keeps Fill on the ordinary picture shader.
    if (area < 1e-3f) return {};
    const Vec2 uv1 = triangles[1].uv - triangles[0].uv, uv2 = triangles[2].uv - triangles[0].uv;
    // Each length, over the area, is how fast one texture coordinate changes per pixel, whichever
    // way the shape is turned. 100 texels spread over 50 pixels give 2.
    return Vec2(glm::length(uv1.x * side2 - uv2.x * side1), glm::length(uv1.y * side2 - uv2.y * side1)) * textureSize /
           area;
}

}  // namespace

void AddQuad(Triangles& triangles, const Corner& a, const Corner& b, const Corner& c, const Corner& d) {
    // Split along the diagonal from a to c. The first three corners form the triangle on which
    // Fill measures the texture's scale.
    triangles.insert(triangles.end(), {a, b, c, a, c, d});
}

void AddRect(Triangles& triangles, const Rect& area, const Rect& uv, Color color, Vec2 detail) {
    AddQuad(triangles, {area.min, uv.min, color, detail},
            {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, color, detail}, {area.max, uv.max, color, detail},
            {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, color, detail});
}

Painter::Painter(GlDevice& device, Frame& frame, Rect view)
    : device(device), frame(frame), list(&frame.scene), wholeFrame{{}, Vec2(frame.width, frame.height)} {
    // A view 20 units wide on a frame of 1000 pixels gives 50 pixels a unit, and the view's `min`
    // lands on pixel 0.
    const Vec2 scale = wholeFrame.max / view.Size();
    worldToPixels = {.x = {scale.x, 0, 0}, .y = {0, scale.y, 0}, .origin = Vec3(-view.min * scale, 0)};
}

void Painter::Begin(const Affine& objectToWorld, float newOpacity, const std::optional<Rect>& worldClip) {
    SetSpace(objectToWorld);
    opacity = newOpacity;
    clip.reset();
    if (!worldClip) return;
    // The clip is in world units, so the object's own transform stays out of it. Rounding puts its
    // edges on borders between pixels.
    const Rect pixels{glm::round(worldToPixels.Apply(worldClip->min)), glm::round(worldToPixels.Apply(worldClip->max))};
    clip = Intersection(pixels, wholeFrame);
}

// Opacity and clip stay as Begin set them.
void Painter::SetSpace(const Affine& spaceToWorld) { toPixels = worldToPixels * spaceToWorld; }

float Painter::PixelsPerUnit() const {
    // The square root of how much areas grow: scales of 2 and 8 give 4. Mirroring makes the
    // determinant negative, hence the absolute value.
    return std::sqrt(std::abs(toPixels.x.x * toPixels.y.y - toPixels.x.y * toPixels.y.x));
}

bool Painter::CanShow(const Rect& area) const {
    const Vec2 half = area.Size() / 2.f;
    // Half the size of the upright box around the transformed area. For a turned area that box is
    // larger than the shape, so the answer may be true although just the box overlaps.
    const Vec2 reach = glm::abs(Vec2(toPixels.x) * half.x) + glm::abs(Vec2(toPixels.y) * half.y);
    return Overlap(Rect::Around(toPixels.Apply(area.Center()), 2.f * reach), clip.value_or(wholeFrame));
}

float Painter::SnapToPixelRow(float y) const {
    if (toPixels.x.y != 0 || toPixels.y.y == 0) return y;
    // With 50 pixels a unit and the origin at 0.25, a y of 1 lies at 50.25, rounds to 50 and comes
    // back as 0.995.
    return (std::round(toPixels.y.y * y + toPixels.origin.y) - toPixels.origin.y) / toPixels.y.y;
}

void Painter::Fill(std::span<const Corner> triangles) {
    if (triangles.empty()) return;
    const Rect bounds = Project(triangles, Color::White(), Blend::Normal);
    // Has to follow Project, since the opacity is read from the projected vertices.
    Submit({.blends = !(IsLarge(bounds) && IsProjectionOpaque())}, bounds);
}

void Painter::Fill(std::span<const Corner> triangles, const Picture& picture, Blend blend) {
    if (triangles.empty()) return;
    const Rect bounds = Project(triangles, Color::White(), blend);
    Material material{Shader::Picture, picture.texture};
    if (IsLarge(bounds)) {
        // Additive shapes have zero alpha in their vertices, so they keep blending even if the
        // picture is opaque.
        material.blends = !(picture.traits.isOpaque && IsProjectionOpaque());
        if (const auto& flatColor = picture.traits.flatColor) {
            // One colour all over needs no texture. Projecting again puts that colour into the
            // vertices; the corners don't move, so `bounds` still holds.
            Project(triangles, *flatColor, blend);
            return Submit({.blends = material.blends}, bounds);
        }
        material.takesNearestTexel = LiesTexelForPixel(projected, picture.textureSize);
        if (material.takesNearestTexel) return Submit(material, bounds);
    }
    const Vec2 density = TexelsPerPixel(projected, picture.textureSize);
    // Both axes must be shrunk beyond the limit; a picture squeezed along one axis alone keeps the
    // plain shader.
    if (std::min(density.x, density.y) > kShrunkDensity) {
        material.shader = Shader::ShrunkPicture;
        // A density of 8 texels a pixel gives a reach of 2 texels, and from 12 on it stays at 3.
        // The division turns texels into texture coordinates.
        const Vec2 reach = glm::min(density / 4.f, kFarthestSample) / picture.textureSize;
        for (Vertex& vertex : projected) vertex.detail = reach;
    }
    Submit(material, bounds);
}

void Painter::FillGlyphs(std::span<const Corner> triangles, TextureId distanceField) {
    if (!triangles.empty()) Submit({Shader::Glyph, distanceField}, Project(triangles, Color::White(), Blend::Normal));
}

void Painter::FillAround(Color color, const std::function<void()>& paintHoles) {
    DrawList holes;
    // Keeps the list, opacity and clip from before the holes, so that what paintHoles changes on
    // this painter doesn't affect the covering.
    Painter outer = *this;
    list = &holes;
    // The holes are recorded at full strength; the opacity from outside applies to the covering
    // colour instead.
    opacity = 1;
    paintHoles();
    list = outer.list;
    opacity = outer.opacity;

    // The rectangles from here on are already in pixels.
    outer.toPixels = {};
    if (holes.Batches().empty()) return outer.FillPixels(wholeFrame, color, {});

    // Only the box around the holes pays for reading the mask.
    Rect box = holes.Batches().front().bounds;
    for (const Batch& batch : holes.Batches()) box = box.Joined(batch.bounds);
    box = Intersection({glm::floor(box.min), glm::ceil(box.max)}, wholeFrame);
    const Vec2 size = wholeFrame.max;
    // Two strips across the full width and two beside the box: they don't overlap, so a
    // translucent colour isn't laid on twice.
    for (const Rect& side :
         {Rect{{0, 0}, {size.x, box.min.y}}, Rect{{0, box.max.y}, size}, Rect{{0, box.min.y}, {box.min.x, box.max.y}},
          Rect{{box.max.x, box.min.y}, {size.x, box.max.y}}})
        outer.FillPixels(side, color, {});
    // The current number of masks is the index that the holes get on the next line, so the push
    // has to come second.
    outer.FillPixels(box, color, {Shader::AroundMask, device.MaskTexture(frame, frame.masks.size())});
    frame.masks.push_back(std::move(holes));
}

void Painter::FillPixels(const Rect& area, Color color, const Material& material) {
    Triangles triangles;
    // Texture coordinates are shares of the frame, so a mask is read at the very place that is
    // being painted.
    AddRect(triangles, area, {area.min / wholeFrame.max, area.max / wholeFrame.max}, color);
    Submit(material, Project(triangles, Color::White(), Blend::Normal));
}

Rect Painter::Project(std::span<const Corner> triangles, Color tint, Blend blend) {
    const auto bytesOf = [&](const Corner& corner) {
        const Color color = Tinted(corner.color, tint);
        // The blend mode reaches the list through the vertex alpha: additive corners keep their
        // multiplied colour but store alpha 0.
        const float alpha = std::min(color.a * opacity, 1.f);
        return ToBytes({color.r * alpha, color.g * alpha, color.b * alpha, blend == Blend::Normal ? alpha : 0});
    };
    projected.clear();
    // Starts inside out, so that the first corner sets all four sides.
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Corner& corner : triangles) {
        const Vec2 at = toPixels.Apply(corner.at);
        bounds = {{std::min(bounds.min.x, at.x), std::min(bounds.min.y, at.y)},
                  {std::max(bounds.max.x, at.x), std::max(bounds.max.y, at.y)}};
        // Most shapes have one colour all over.
        const bool repeatsColor = !projected.empty() && corner.color == (&corner)[-1].color;
        // Looking one corner back is valid once `projected` holds something, as the span is
        // contiguous.
        projected.push_back({at, corner.uv, corner.detail, repeatsColor ? projected.back().color : bytesOf(corner)});
    }
    return bounds;
}

bool Painter::IsProjectionOpaque() const {
    return std::ranges::all_of(projected, [](const Vertex& vertex) { return vertex.color[3] == 255; });
}

void Painter::Submit(const Material& material, const Rect& bounds) {
    const auto isClear = [](const Vertex& vertex) { return vertex.color == decltype(vertex.color){}; };
    // Drops the shape only if all four bytes are zero at every corner; one visible corner keeps it
    // whole.
    if (std::ranges::all_of(projected, isClear)) return;
    list->Add(material, projected, Intersection(bounds, wholeFrame), clip.value_or(wholeFrame));
}

}  // namespace engine
