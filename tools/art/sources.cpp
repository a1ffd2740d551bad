/*
 * Renders both kinds of source into sprites: SVG drawings through librsvg onto a cairo canvas, and
 * lines of emoji lists from the colour bitmaps of a font. In both, the size stays in sprite units
 * while the image gets its own size in pixels. Any failure throws with the name of the drawing,
 * list or font in front. RenderSvg keeps no state between calls, so drawings can be rendered on
 * several threads, while each emoji list opens a font of its own.
 */
#include "sources.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace art {
namespace {

[[noreturn]] void Fail(const fs::path& file, const std::string& reason) {
    throw std::runtime_error(file.string() + ": " + reason);
}

// Rounds to the nearest pixel but never below one: at 1.2 pixels per unit, 33 units give 39.6 and
// so 40, and 0.3 units give 1.
int ToPixels(double units, double pixelsPerUnit) { return std::max(1, int(std::lround(units * pixelsPerUnit))); }

// Searches the plain text rather than the parsed SVG, so the first data-border= anywhere in the
// file counts. A drawing without one has no border; one with unreadable numbers is an error.
std::optional<std::array<double, 4>> ReadBorder(const fs::path& file, const std::array<double, 2>& size) {
    std::ifstream in(file);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    const std::string attribute = "data-border=";
    const auto start = text.find(attribute);
    if (start == std::string::npos) return std::nullopt;

    // The extra 1 skips the opening quote. The numbers are parted by white space, as in "8 8 12
    // 12".
    std::istringstream numbers(text.substr(start + attribute.size() + 1));
    std::array<double, 4> border{};
    auto& [left, top, right, bottom] = border;
    if (!(numbers >> left >> top >> right >> bottom)) Fail(file, "data-border needs four numbers");
    // Opposite borders may meet but not overlap: on a width of 100, 50 and 50 pass, 60 and 50
    // fail.
    if (left + right > size[0] || top + bottom > size[1]) Fail(file, "the borders are larger than the drawing");
    return border;
}

// librsvg draws colour emoji black, so their bitmaps come straight from FreeType.
class EmojiFont {
public:
    explicit EmojiFont(const fs::path& file) {
        // FreeType returns zero for success, so the chain stops at the first call that fails.
        // FT_Select_Size picks the first of the font's fixed bitmap sizes and fails for a font
        // that has none.
        if (FT_Init_FreeType(&library) || FT_New_Face(library, file.c_str(), 0, &face) || FT_Select_Size(face, 0))
            Fail(file, "not a bitmap font");
    }
    EmojiFont(const EmojiFont&) = delete;
    // Also releases the face, which belongs to the library.
    ~EmojiFont() { FT_Done_FreeType(library); }

    std::optional<Image> Load(char32_t character) {
        const FT_UInt glyph = FT_Get_Char_Index(face, character);
        // Glyph 0 stands for a character that the font lacks.
        if (glyph == 0 || FT_Load_Glyph(face, glyph, FT_LOAD_COLOR)) return std::nullopt;
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) return std::nullopt;
        Image image(bitmap.width, bitmap.rows);
        // Copied row by row because the pitch may exceed the row's own bytes, and copied at all
        // because the next FT_Load_Glyph reuses the glyph's bitmap. FreeType's BGRA is
        // premultiplied, as cairo's pixels are.
        for (int y = 0; y < image.height; ++y)
            std::memcpy(&image.At(0, y), bitmap.buffer + y * bitmap.pitch, image.width * 4);
        return image;
    }

private:
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

// Never enlarges: that would cost room on the page and add no detail.
Image FitInSquare(Image picture, int side) {
    const int longest = std::max(picture.width, picture.height);
    side = std::min(side, longest);
    Image square(side, side);
    const Canvas source = picture.Draw();
    const Canvas canvas = square.Draw();
    cairo_scale(canvas.get(), double(side) / longest, double(side) / longest);
    // The offsets are in pixels of the picture, since the scale is already set. A picture of 136
    // by 128 is moved down by 4 to sit in the middle of a square of 136, which is then shrunk to
    // `side`.
    cairo_set_source_surface(canvas.get(), cairo_get_target(source.get()), (longest - picture.width) / 2,
                             (longest - picture.height) / 2);
    cairo_paint(canvas.get());
    return square;
}

}  // namespace

Sprite RenderSvg(const fs::path& file, double pixelsPerUnit) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(rsvg_handle_new_from_file(file.c_str(), &error),
                                                                     g_object_unref);
    if (!svg) Fail(file, error->message);

    Sprite sprite{.name = file.stem().string(), .source = file};
    auto& [width, height] = sprite.size;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &width, &height)) Fail(file, "no width and height");
    sprite.border = ReadBorder(file, sprite.size);
    sprite.image = Image(ToPixels(width, pixelsPerUnit), ToPixels(height, pixelsPerUnit));

    const Canvas canvas = sprite.image.Draw();
    // Scales by the rounded pixel size rather than by pixelsPerUnit, so that the drawing reaches
    // the edges exactly: 33 units on 40 pixels scale by 40/33, not by 1.2.
    cairo_scale(canvas.get(), sprite.image.width / width, sprite.image.height / height);
    const RsvgRectangle viewport{0, 0, width, height};
    if (!rsvg_handle_render_document(svg.get(), canvas.get(), &viewport, &error)) Fail(file, error->message);
    return sprite;
}

std::vector<Sprite> RenderEmojiList(const fs::path& list, const fs::path& font) {
    EmojiFont emojiFont(font);
    std::vector<Sprite> sprites;
    std::ifstream in(list);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line.starts_with('#')) continue;
        std::string name, emoji;
        double size = 0;
        if (!(std::istringstream(line) >> name >> emoji >> size)) Fail(list, "expected 'name emoji size': " + line);
        // Takes only the first code point, so an emoji made of several is looked up by its first.
        auto picture = emojiFont.Load(g_utf8_get_char_validated(emoji.c_str(), -1));
        if (!picture) Fail(list, "the font has no picture for: " + line);
        // An emoji of size 50 asks for 60 pixels. If the font's picture is smaller, the image is
        // too, but the size in sprite units stays 50.
        sprites.push_back({.name = name,
                           .source = list,
                           .size = {size, size},
                           .image = FitInSquare(std::move(*picture), ToPixels(size, PixelsPerUnit))});
    }
    return sprites;
}

}  // namespace art
