/*
 * Opens a font through FreeType, measures its glyphs in ems and renders them to bitmaps.
 * Measurements and coloured glyphs use the face itself, while outlines can also be rendered on
 * spare faces, each taken from a list for one render and put back afterwards. The mutex guards
 * that list and the flag for lending the face itself; rendering runs outside it, so several
 * threads can work at once.
 */
#include "engine/draw/text/face.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/tttables.h>
#include <freetype/tttags.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <stdexcept>

#include "engine/draw/paint/color_math.h"

namespace engine {
namespace {

// In ems, for fonts that do not state their own.
constexpr float kUsualCapitalHeight = 0.72f;

// Shared by the faces, so that it ends after the last of them.
std::shared_ptr<FT_LibraryRec_> SharedLibrary() {
    // Made once, at the first call, even if several threads arrive together. If starting fails,
    // the exception leaves it unmade and the next call tries again.
    static const std::shared_ptr<FT_LibraryRec_> shared = [] {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("Cannot start FreeType");
        return std::shared_ptr<FT_LibraryRec_>(library, FT_Done_FreeType);
    }();
    return shared;
}

std::vector<uint8_t> ReadTable(FT_Face face, FT_ULong tag) {
    FT_ULong length = 0;
    // Without a buffer the call only reports the length, which the second call then fills. A font
    // without the table gives an empty result.
    if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) != 0) return {};
    std::vector<uint8_t> table(length);
    FT_Load_Sfnt_Table(face, tag, 0, table.data(), &length);
    return table;
}

// Reads the glyph loaded last, so a load must come before it. The top is measured upwards, so the
// margin is added there but taken from the left: 10 by 12 pixels at left 1, top 11 with a margin
// of 2 become 14 by 16 at left -1, top 13.
GlyphBitmap BlankBitmapFor(FT_Face face, int bytesPerPixel, int margin) {
    const FT_GlyphSlot slot = face->glyph;
    const int width = slot->bitmap.width + 2 * margin, height = slot->bitmap.rows + 2 * margin;
    return {width,
            height,
            slot->bitmap_left - margin,
            slot->bitmap_top + margin,
            face->size->metrics.y_ppem,
            std::vector<uint8_t>(size_t(width) * height * bytesPerPixel)};
}

GlyphBitmap OutlineOf(FT_Face face, unsigned glyph, int pixelsPerEm) {
    if (FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};
    const FT_Bitmap& source = face->glyph->bitmap;
    GlyphBitmap bitmap = BlankBitmapFor(face, 1, 0);
    // A glyph without ink, such as a space, has no pixels to copy.
    if (bitmap.bytes.empty()) return {};
    // Copied row by row, since the source's rows may be padded to a pitch wider than the glyph.
    for (int y = 0; y < bitmap.height; ++y)
        std::copy_n(source.buffer + y * source.pitch, bitmap.width, &bitmap.bytes[y * bitmap.width]);
    return bitmap;
}

}  // namespace

std::unique_ptr<Face> Face::Open(const std::filesystem::path& file, int indexInFile) {
    std::unique_ptr<Face> opened(new Face);
    opened->library = SharedLibrary();
    opened->file = file;
    opened->indexInFile = indexInFile;
    if (FT_New_Face(opened->library.get(), file.c_str(), indexInFile, &opened->face) != 0) return nullptr;
    // A coloured font comes in fixed sizes, of which the first is selected; any other must have
    // outlines that scale. On failure the destructor closes the face.
    if (opened->IsColored() ? FT_Select_Size(opened->face, 0) != 0 : !FT_IS_SCALABLE(opened->face)) return nullptr;
    opened->kerningTable = KerningTable(ReadTable(opened->face, TTAG_GPOS));
    return opened;
}

Face::~Face() {
    for (const Spare& spare : spares) {
        // The face itself may be among the spares. It is closed once, below, while the `library`
        // member still keeps its library alive.
        if (spare.face == face) continue;
        FT_Done_Face(spare.face);
        FT_Done_FreeType(spare.library);
    }
    if (face) FT_Done_Face(face);
}

unsigned Face::GlyphOf(char32_t character) const { return FT_Get_Char_Index(face, character); }

float Face::Advance(unsigned glyph) {
    // A new entry starts at 0 and stays so if FreeType fails, so a failing glyph is not tried
    // again.
    const auto [entry, isNew] = advances.try_emplace(glyph);
    if (!isNew) return entry->second;
    if (IsColored()) {
        if (FT_Load_Glyph(face, glyph, FT_LOAD_COLOR | FT_LOAD_BITMAP_METRICS_ONLY) == 0)
            entry->second = face->glyph->advance.x / 64.f / face->size->metrics.y_ppem;
    } else if (FT_Fixed units = 0; FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &units) == 0) {
        entry->second = float(units) / face->units_per_EM;
    }
    return entry->second;
}

float Face::Kerning(unsigned left, unsigned right) {
    if (IsColored()) return 0;
    const auto [entry, isNew] = kernings.try_emplace({left, right});
    if (isNew) entry->second = float(kerningTable.Between(left, right)) / face->units_per_EM;
    return entry->second;
}

float Face::CapitalHeight() const {
    const auto* metrics = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    const bool isGiven = metrics && metrics->sCapHeight > 0 && face->units_per_EM > 0;
    return isGiven ? float(metrics->sCapHeight) / face->units_per_EM : kUsualCapitalHeight;
}

// Both are needed: a font with colour but no fixed sizes is treated as an outline font.
bool Face::IsColored() const { return FT_HAS_COLOR(face) && FT_HAS_FIXED_SIZES(face); }

std::string Face::FamilyName() const { return face->family_name ? face->family_name : ""; }

GlyphBitmap Face::RenderOutline(unsigned glyph, int pixelsPerEm) { return OutlineOf(face, glyph, pixelsPerEm); }

// May borrow the face itself, which saves opening the file again. A FreeType face serves one
// thread at a time, so measuring must not run alongside this.
GlyphBitmap Face::RenderOutlineApart(unsigned glyph, int pixelsPerEm) {
    return RenderWithSpare(glyph, pixelsPerEm, true);
}

// Leaves the face itself alone, so another thread can go on measuring with it.
GlyphBitmap Face::RenderOutlineAside(unsigned glyph, int pixelsPerEm) {
    return RenderWithSpare(glyph, pixelsPerEm, false);
}

GlyphBitmap Face::RenderWithSpare(unsigned glyph, int pixelsPerEm, bool mayUseOwnFace) {
    std::optional<Spare> spare;
    {
        const std::scoped_lock lock(sparesMutex);
        // The flag stays set while the face is in the list or in use, so it is never listed twice.
        if (mayUseOwnFace && !isOwnFaceLent) {
            isOwnFaceLent = true;
            spares.push_back({library.get(), face});
        }
        const auto usable =
            std::ranges::find_if(spares, [&](const Spare& each) { return mayUseOwnFace || each.face != face; });
        if (usable != spares.end()) {
            spare = *usable;
            // Out of the list, the spare belongs to this call alone. Three calls at once through
            // RenderOutlineApart, starting with no spares, use the face itself and open two more.
            spares.erase(usable);
        }
    }
    // A library of its own, so that faces are opened on several threads at once: a large font takes a while.
    if (!spare && FT_Init_FreeType(&spare.emplace().library) != 0) return {};
    if (!spare->face && FT_New_Face(spare->library, file.c_str(), indexInFile, &spare->face) != 0) {
        FT_Done_FreeType(spare->library);
        return {};
    }
    GlyphBitmap bitmap = OutlineOf(spare->face, glyph, pixelsPerEm);
    const std::scoped_lock lock(sparesMutex);
    // Put back even when the glyph came out empty, since the face can still serve others.
    spares.push_back(*spare);
    return bitmap;
}

void Face::CloseSpares() {
    std::vector<Spare> closing;
    {
        const std::scoped_lock lock(sparesMutex);
        // Taken out under the lock but closed after it, so renders need not wait. A spare in use
        // is not in the list and returns to it later; if that is the face itself, the flag rightly
        // stays set.
        closing = std::exchange(spares, {});
        // This face itself is lent again when next wanted.
        if (std::erase_if(closing, [&](const Spare& spare) { return spare.face == face; })) isOwnFaceLent = false;
    }
    for (const Spare& spare : closing) {
        // The face goes first, because ending a library also destroys the faces opened from it.
        FT_Done_Face(spare.face);
        FT_Done_FreeType(spare.library);
    }
}

GlyphBitmap Face::RenderColored(unsigned glyph, int margin) {
    // Refers to the glyph slot, so after the load below it describes the new glyph.
    const FT_Bitmap& source = face->glyph->bitmap;
    if (FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) != 0 || source.pixel_mode != FT_PIXEL_MODE_BGRA) return {};
    GlyphBitmap bitmap = BlankBitmapFor(face, kBytesPerPixel, margin);
    for (int y = 0; y < int(source.rows); ++y) {
        for (int x = 0; x < int(source.width); ++x) {
            const uint8_t* bgra = source.buffer + y * source.pitch + x * kBytesPerPixel;
            // Only the order of the channels changes; FreeType's colours are already multiplied by
            // their alpha.
            const uint8_t rgba[] = {bgra[2], bgra[1], bgra[0], bgra[3]};
            std::ranges::copy(rgba, &bitmap.bytes[((y + margin) * bitmap.width + x + margin) * kBytesPerPixel]);
        }
    }
    return bitmap;
}

}  // namespace engine
