#include "engine/draw/text/glyph_atlas.h"

#include <algorithm>

#include "engine/draw/text/distance_field.h"

namespace engine {
namespace {

using GlyphAtlas::kRim;

constexpr int kPageSize = 1024;
constexpr int kColorMargin = 4;

// Fills pages of one format row by row.
class Shelves {
public:
    explicit Shelves(GlTexture::Format format) : format(format) {}

    GlyphPicture Add(const GlyphBitmap& bitmap) {
        if (bitmap.bytes.empty() || std::max(bitmap.width, bitmap.height) > kPageSize) return {};
        const PixelBox box = Reserve(bitmap.width, bitmap.height);
        pages.back()->Write(box, bitmap.bytes.data());

        const PixelBox shown{box.x + kRim, box.y + kRim, box.width - 2 * kRim, box.height - 2 * kRim};
        const float em = bitmap.pixelsPerEm;
        const Vec2 corner(bitmap.left + kRim, bitmap.top - bitmap.height + kRim);
        return {Picture::Of(*pages.back(), shown), Rect::FromCorner(corner / em, Vec2(shown.width, shown.height) / em)};
    }

private:
    PixelBox Reserve(int width, int height) {
        if (row.width + width > kPageSize) row = {.y = row.y + row.height};
        if (pages.empty() || row.y + height > kPageSize) {
            pages.push_back(std::make_unique<GlTexture>(kPageSize, kPageSize, format, nullptr));
            row = {};
        }
        const PixelBox box{row.width, row.y, width, height};
        row.width += width;
        row.height = std::max(row.height, height);
        return box;
    }

    GlTexture::Format format;
    std::vector<std::unique_ptr<GlTexture>> pages;
    // What is taken of the row being filled.
    PixelBox row;
};

struct Uploads {
    Shelves fields{GlTexture::Format::Alpha};
    Shelves colors{GlTexture::Format::Rgba};
    std::map<Glyph, GlyphPicture> pictures;
};

Uploads& TheUploads() {
    static Uploads uploads;
    return uploads;
}

GlyphPicture Upload(Glyph glyph) {
    if (glyph.face->IsColored()) return TheUploads().colors.Add(glyph.face->RenderColored(glyph.index, kColorMargin));
    const int pixelsPerEm = DistanceField::kTexelsPerEm * DistanceField::kOversampling;
    return TheUploads().fields.Add(DistanceField::From(glyph.face->RenderOutline(glyph.index, pixelsPerEm)));
}

}  // namespace

const GlyphPicture& GlyphAtlas::PictureOf(Glyph glyph) {
    const auto [entry, isNew] = TheUploads().pictures.try_emplace(glyph);
    if (isNew) entry->second = Upload(glyph);
    return entry->second;
}

void GlyphAtlas::ReleasePages() { TheUploads() = {}; }

}  // namespace engine
