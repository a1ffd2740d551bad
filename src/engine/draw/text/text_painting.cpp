/*
 * Turns laid-out letters into triangles for the painter, in up to three coats: shadow, outline,
 * then the letters themselves. Each coat walks the same letters again. Outline glyphs gather in
 * one batch while they share an atlas page, and Flush hands the batch over when the page changes
 * and when a coat ends. Inline sprites, coloured glyphs and underlines bypass the batch and are
 * filled at once, in the last coat only.
 */
#include "engine/draw/text/text_painting.h"

#include <algorithm>

#include "engine/draw/paint/atlas.h"
#include "engine/draw/paint/color_math.h"
#include "engine/draw/paint/painter.h"
#include "engine/draw/text/distance_field.h"
#include "engine/draw/text/glyph_atlas.h"

namespace engine {
namespace {

using DistanceField::kInside;
using DistanceField::kOutside;
using DistanceField::kTexelsPerEm;

// In ems.
constexpr float kMostGrowth = 0.2f;
constexpr float kFieldMargin = (kOutside - GlyphAtlas::kRim) / float(kTexelsPerEm);
constexpr float kUnderlineDepth = 0.1f;
constexpr float kUnderlineThickness = 0.06f;
constexpr float kInlineSpriteMiddle = 0.365f;

// An edge fades over this many pixels, but over no more texels than the field reaches.
constexpr float kEdgePixels = 0.9f;
constexpr float kWidestEdge = 2 * kInside;
// Text up to this many pixels an em stands on a pixel row; larger text would only be seen to jitter as it moves.
constexpr float kLargestSnappedEm = 30;

// One coat of paint over all letters. Lengths are in ems.
struct Coat {
    Color color;
    float growth = 0;
    Vec2 offset;
};

class TextPainter {
public:
    TextPainter(const TextLayout& layout, Painter& painter) : layout(layout), painter(painter) {}

    // Colours from the markup are ignored here: the whole coat has one colour. Sprites and
    // coloured glyphs get no such coat.
    void PaintUnder(const Coat& coat) {
        if (coat.color.a <= 0) return;
        for (const PlacedLetter& letter : layout.letters)
            if (IsOutline(letter)) AddOutline(letter, coat);
        Flush();
    }

    void PaintLetters(Color color) {
        // Pictures keep their own colours and take only the text's alpha.
        const Color untinted = Color::White().WithAlpha(color.a);
        for (const PlacedLetter& letter : layout.letters) {
            const TextMarks& marks = layout.runs[letter.run].marks;
            const Color ink = marks.color ? Faded(*marks.color, color.a) : color;
            if (marks.isUnderlined) PaintUnderline(letter, ink);
            if (IsOutline(letter))
                AddOutline(letter, {ink});
            else
                PaintPicture(letter, untinted);
        }
        Flush();
    }

private:
    static bool IsOutline(const PlacedLetter& letter) { return !letter.sprite && !letter.glyph.face->IsColored(); }

    Rect Placed(const PlacedLetter& letter, const Rect& ems, Vec2 offset = {}) const {
        Vec2 pen = letter.pen;
        // Snapped before the offset is added, so a shadow keeps its exact distance from the
        // letter. At 50 pixels a unit, an em of 0.5 is 25 pixels and snaps; an em of 1 is 50 and
        // does not.
        if (letter.em * pixelsPerUnit <= kLargestSnappedEm) pen.y = painter.SnapToPixelRow(pen.y);
        pen += offset * letter.em;
        return {pen + ems.min * letter.em, pen + ems.max * letter.em};
    }

    void AddOutline(const PlacedLetter& letter, const Coat& coat) {
        const auto& [picture, area] = GlyphAtlas::PictureOf(letter.glyph);
        // A glyph without area stops here, before its size becomes a divisor below.
        if (area.Width() <= 0) return;
        if (picture.texture != page) Flush();
        page = picture.texture;

        const float boldGrowth = layout.runs[letter.run].marks.isBold ? kBoldGrowth : 0;
        const float growth = std::min(coat.growth + boldGrowth, kMostGrowth);
        const float edgeTexels = std::min(kEdgePixels * kTexelsPerEm / (letter.em * pixelsPerUnit), kWidestEdge);
        // Growth moves the edge outwards, but it stays at least half a fade above the field's low
        // end. Any lower, a field value of 0 would still give some coverage and tint the whole
        // rectangle.
        const float fieldAtEdge = std::max(kOutside - growth * kTexelsPerEm, edgeTexels / 2);
        // A scale and an offset: coverage is 0.5 at fieldAtEdge and runs from 0 to 1 over
        // edgeTexels around it.
        const Vec2 coverage((kOutside + kInside) / edgeTexels, 0.5f - fieldAtEdge / edgeTexels);

        // Most of the field's margin would stay clear, and is not worth its pixels.
        const float trim = std::max(0.f, kFieldMargin - growth - edgeTexels / 2 / kTexelsPerEm);
        const Vec2 trimShare = trim / area.Size();
        // The shift by boldGrowth keeps a bold stroke's left side in place: one from 0.1 to 0.2 em
        // grows to 0.082 to 0.218, then moves to 0.1 to 0.236.
        AddRect(outlines, Placed(letter, area.Grown(-trim), coat.offset + Vec2(boldGrowth, 0)),
                {picture.Uv(trimShare), picture.Uv(1.f - trimShare)}, coat.color, coverage);
    }

    void PaintPicture(const PlacedLetter& letter, Color color) {
        const auto& [picture, area] =
            letter.sprite ? InlinePicture(*letter.sprite) : GlyphAtlas::PictureOf(letter.glyph);
        Triangles triangles;
        AddRect(triangles, Placed(letter, area), picture.WholeUv(), color);
        painter.Fill(triangles, picture);
    }

    static GlyphPicture InlinePicture(const AtlasSprite& sprite) {
        const Vec2 size(InlineWidthOf(sprite), kInlineSpriteHeight);
        // Starts at the pen and reaches from 0.185 em below the baseline to 0.915 em above it.
        return {Atlas::PicturesOf(sprite).whole, Rect::Around({size.x / 2, kInlineSpriteMiddle}, size)};
    }

    void PaintUnderline(const PlacedLetter& letter, Color color) {
        const float top = painter.SnapToPixelRow(letter.pen.y - kUnderlineDepth * letter.em);
        // At least one pixel, or small text would lose its line.
        const float thickness = std::max(kUnderlineThickness * letter.em, 1 / pixelsPerUnit);
        Triangles triangles;
        AddRect(triangles, {{letter.cell.min.x, top - thickness}, {letter.cell.max.x, top}}, {}, color);
        painter.Fill(triangles);
    }

    void Flush() {
        painter.FillGlyphs(outlines, page);
        outlines.clear();
    }

    const TextLayout& layout;
    Painter& painter;
    // Must be declared after the painter, which its initialiser reads.
    const float pixelsPerUnit = painter.PixelsPerUnit();
    // Glyphs of one page, not yet handed to the painter.
    Triangles outlines;
    TextureId page;
};

}  // namespace

void PaintText(const TextLayout& layout, const TextStyle& style, Color color, Painter& painter) {
    // Written this way round so that NaN is turned away as well as zero; the painter's scale is a
    // divisor later.
    if (!(painter.PixelsPerUnit() > 0)) return;
    TextPainter text(layout, painter);
    // The shadow grows by the outline's width, so it is the shadow of the outlined letter.
    text.PaintUnder({Faded(style.shadowColor, color.a), style.outlineWidth, style.shadowOffset});
    if (style.outlineWidth > 0) text.PaintUnder({Faded(style.outlineColor, color.a), style.outlineWidth});
    text.PaintLetters(color);
}

}  // namespace engine
