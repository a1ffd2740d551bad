#include "engine/draw/text/glyph_atlas.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <set>
#include <system_error>
#include <thread>

#include "engine/draw/paint/shelves.h"
#include "engine/draw/text/distance_field.h"

namespace engine {
namespace {

using GlyphAtlas::kRim;

constexpr int kColorMargin = 4;
constexpr int kFieldPixelsPerEm = DistanceField::kTexelsPerEm * DistanceField::kOversampling;
// Threads that make distance fields beside the main one, when many glyphs are new at once.
constexpr size_t kMostHelpers = 7;

GlyphPicture Shelve(const GlyphBitmap& bitmap, Shelves& shelves) {
    if (bitmap.bytes.empty() || std::max(bitmap.width, bitmap.height) > Shelves::kPageSize) return {};
    const auto [page, box] = shelves.Add(bitmap.width, bitmap.height, bitmap.bytes.data());

    const PixelBox shown{box.x + kRim, box.y + kRim, box.width - 2 * kRim, box.height - 2 * kRim};
    const float em = bitmap.pixelsPerEm;
    const Vec2 corner(bitmap.left + kRim, bitmap.top - bitmap.height + kRim);
    return {Picture::Of(page, shown), Rect::FromCorner(corner / em, Vec2(shown.width, shown.height) / em)};
}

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
    if (glyph.face->IsColored())
        return Shelve(glyph.face->RenderColored(glyph.index, kColorMargin), TheUploads().colors);
    return Shelve(DistanceField::From(glyph.face->RenderOutline(glyph.index, kFieldPixelsPerEm)), TheUploads().fields);
}

}  // namespace

const GlyphPicture& GlyphAtlas::PictureOf(Glyph glyph) {
    const auto [entry, isNew] = TheUploads().pictures.try_emplace(glyph);
    if (isNew) entry->second = Upload(glyph);
    return entry->second;
}

void GlyphAtlas::Prepare(std::span<const Glyph> glyphs) {
    auto& [fields, colors, pictures] = TheUploads();
    std::vector<Glyph> missing;
    std::set<Glyph> listed;
    for (const Glyph& glyph : glyphs)
        if (!glyph.face->IsColored() && !pictures.contains(glyph) && listed.insert(glyph).second)
            missing.push_back(glyph);
    if (missing.size() < 2) return;

    // The faces are read here alone: the font library is not to be shared between threads.
    std::vector<GlyphBitmap> bitmaps;
    for (const Glyph& glyph : missing) bitmaps.push_back(glyph.face->RenderOutline(glyph.index, kFieldPixelsPerEm));
    std::atomic<size_t> next = 0;
    const auto makeFields = [&] {
        for (size_t index; (index = next++) < bitmaps.size();) bitmaps[index] = DistanceField::From(bitmaps[index]);
    };
    std::vector<std::future<void>> helpers;
    const size_t helperCount =
        std::min({missing.size(), size_t(std::max(1u, std::thread::hardware_concurrency())), kMostHelpers + 1}) - 1;
    try {
        while (helpers.size() < helperCount) helpers.push_back(std::async(std::launch::async, makeFields));
    } catch (const std::system_error&) {
        // Fewer hands, the same work.
    }
    makeFields();
    for (std::future<void>& helper : helpers) helper.get();
    for (size_t index = 0; index < missing.size(); ++index)
        pictures.emplace(missing[index], Shelve(bitmaps[index], fields));
}

void GlyphAtlas::ReleasePages() { TheUploads() = {}; }

}  // namespace engine
