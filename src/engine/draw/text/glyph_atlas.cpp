#include "engine/draw/text/glyph_atlas.h"

#include <algorithm>
#include <set>

#include "engine/base/parallel.h"
#include "engine/draw/paint/shelves.h"
#include "engine/draw/text/distance_field.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

using GlyphAtlas::kRim;

constexpr int kColorMargin = 4;
constexpr int kFieldPixelsPerEm = DistanceField::kTexelsPerEm * DistanceField::kOversampling;
// The faces that the helpers opened to make glyphs are closed once none has been made for this long: a screen that is
// coming in makes its glyphs over several frames, and after that hardly any are new.
constexpr double kSpareFacesKeptFor = 2;

// A glyph's picture, and the room that it takes on the pages, which a blank glyph has none of.
struct Shelved {
    GlyphPicture picture;
    std::optional<Shelves::Place> place;
};

Shelved Shelve(const GlyphBitmap& bitmap, Shelves& shelves) {
    if (bitmap.bytes.empty() || std::max(bitmap.width, bitmap.height) > Shelves::kPageSize) return {};
    const Shelves::Place place = shelves.Add(bitmap.width, bitmap.height, bitmap.bytes.data());
    const auto& [page, box] = place;

    const PixelBox shown{box.x + kRim, box.y + kRim, box.width - 2 * kRim, box.height - 2 * kRim};
    const float em = bitmap.pixelsPerEm;
    const Vec2 corner(bitmap.left + kRim, bitmap.top - bitmap.height + kRim);
    return {{Picture::Of(page, shown), Rect::FromCorner(corner / em, Vec2(shown.width, shown.height) / em)}, place};
}

struct Uploads {
    Shelves fields{GlTexture::Format::Alpha};
    Shelves colors{GlTexture::Format::Rgba};
    std::map<Glyph, Shelved> pictures;
    // Those whose spare faces may be open, and when glyphs were last being made with any of them.
    std::set<Face*> facesWithSpares;
    double lastMade = 0;
};

// Apart from the pages, which may be released while one is under way.
int unfinishedPreparations = 0;

void CloseSpareFaces(Uploads& uploads) {
    for (Face* face : std::exchange(uploads.facesWithSpares, {})) face->CloseSpares();
}

Uploads& TheUploads() {
    static Uploads uploads;
    return uploads;
}

Shelved Upload(Glyph glyph) {
    if (glyph.face->IsColored())
        return Shelve(glyph.face->RenderColored(glyph.index, kColorMargin), TheUploads().colors);
    return Shelve(DistanceField::From(glyph.face->RenderOutline(glyph.index, kFieldPixelsPerEm)), TheUploads().fields);
}

}  // namespace

const GlyphPicture& GlyphAtlas::PictureOf(Glyph glyph) {
    auto& pictures = TheUploads().pictures;
    auto found = pictures.find(glyph);
    if (found == pictures.end()) found = pictures.emplace(glyph, Upload(glyph)).first;
    return found->second.picture;
}

namespace {

// Coloured glyphs are few and cheap, and are made as they are painted.
std::vector<Glyph> MissingOf(std::span<const Glyph> glyphs) {
    const auto& pictures = TheUploads().pictures;
    std::vector<Glyph> missing;
    std::set<Glyph> listed;
    for (const Glyph& glyph : glyphs)
        if (!glyph.face->IsColored() && !pictures.contains(glyph) && listed.insert(glyph).second)
            missing.push_back(glyph);
    // One is made as it is painted, which spares waking the helpers.
    if (missing.size() < 2) missing.clear();
    return missing;
}

}  // namespace

GlyphAtlas::Preparation::Preparation(std::span<const Glyph> glyphs, Meanwhile meanwhile)
    : missing(MissingOf(glyphs)), bitmaps(missing.size()), making(missing.size(), [this, meanwhile](size_t index) {
          const Glyph& glyph = missing[index];
          bitmaps[index] = DistanceField::From(meanwhile == Meanwhile::NoText
                                                   ? glyph.face->RenderOutlineApart(glyph.index, kFieldPixelsPerEm)
                                                   : glyph.face->RenderOutlineAside(glyph.index, kFieldPixelsPerEm));
      }) {
    // Counted from the start as well, so that the faces of a preparation that goes on for a while are not closed
    // under it, and are known even if it never finishes.
    auto& uploads = TheUploads();
    for (const Glyph& glyph : missing) uploads.facesWithSpares.insert(glyph.face);
    if (!missing.empty()) uploads.lastMade = Time::Unscaled();
    ++unfinishedPreparations;
}

GlyphAtlas::Preparation::~Preparation() {
    if (!isFinished) --unfinishedPreparations;
}

void GlyphAtlas::Preparation::Finish() {
    making.Finish();
    auto& uploads = TheUploads();
    if (!std::exchange(isFinished, true)) --unfinishedPreparations;
    for (size_t index = 0; index < missing.size(); ++index)
        if (!uploads.pictures.contains(missing[index]))
            uploads.pictures.emplace(missing[index], Shelve(bitmaps[index], uploads.fields));
    bitmaps.clear();

    const double now = Time::Unscaled();
    if (!missing.empty())
        uploads.lastMade = now;
    else if (now - uploads.lastMade >= kSpareFacesKeptFor)
        CloseSpareFaces(uploads);
}

bool GlyphAtlas::IsPreparing() { return unfinishedPreparations > 0; }

void GlyphAtlas::Forget(const Face& face) {
    auto& uploads = TheUploads();
    Shelves& shelves = face.IsColored() ? uploads.colors : uploads.fields;
    std::erase_if(uploads.pictures, [&](const auto& entry) {
        const auto& [glyph, shelved] = entry;
        if (glyph.face != &face) return false;
        if (shelved.place) shelves.Remove(*shelved.place);
        return true;
    });
    std::erase_if(uploads.facesWithSpares, [&](const Face* other) { return other == &face; });
}

void GlyphAtlas::ReleasePages() {
    CloseSpareFaces(TheUploads());
    TheUploads() = {};
}

}  // namespace engine
