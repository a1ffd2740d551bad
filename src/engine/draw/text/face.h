#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/draw/text/glyph_bitmap.h"
#include "engine/draw/text/kerning.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

// One font file. Measures are in ems.
class Face {
public:
    // Null when it is no font that we can draw.
    static std::unique_ptr<Face> Open(const std::filesystem::path& file, int indexInFile = 0);
    Face(const Face&) = delete;
    ~Face();

    // 0 for a character that it lacks.
    unsigned GlyphOf(char32_t character) const;
    float Advance(unsigned glyph);
    float Kerning(unsigned left, unsigned right);
    float CapitalHeight() const;
    // Its glyphs are pictures of one fixed size, as emoji are.
    bool IsColored() const;
    std::string FamilyName() const;

    // A byte of coverage a pixel.
    GlyphBitmap RenderOutline(unsigned glyph, int pixelsPerEm);
    // The same on several threads at once, while the thread that uses this face waits for them: each renders with a
    // face of its own, read from the same file, and one of them with this face.
    GlyphBitmap RenderOutlineApart(unsigned glyph, int pixelsPerEm);
    // Likewise while that thread goes on using this face: none renders with it.
    GlyphBitmap RenderOutlineAside(unsigned glyph, int pixelsPerEm);
    // Closes the faces of the other threads that are not rendering; those that are go back to be used again. Each takes
    // a quarter of a megabyte, and once the glyphs that a game shows are made, they are seldom wanted again. Safe while
    // other threads render.
    void CloseSpares();
    // Premultiplied RGBA, with a clear margin.
    GlyphBitmap RenderColored(unsigned glyph, int margin);

private:
    Face() = default;

    GlyphBitmap RenderWithSpare(unsigned glyph, int pixelsPerEm, bool mayUseOwnFace);

    std::shared_ptr<FT_LibraryRec_> library;
    std::filesystem::path file;
    int indexInFile = 0;
    FT_FaceRec_* face = nullptr;
    struct Spare {
        FT_LibraryRec_* library = nullptr;
        FT_FaceRec_* face = nullptr;
    };

    // For other threads; none is in two hands at once.
    std::mutex sparesMutex;
    std::vector<Spare> spares;
    bool isOwnFaceLent = false;
    KerningTable kerningTable;
    std::map<unsigned, float> advances;
    std::map<std::pair<unsigned, unsigned>, float> kernings;
};

struct Glyph {
    Face* face = nullptr;
    unsigned index = 0;

    auto operator<=>(const Glyph&) const = default;
};

}  // namespace engine
