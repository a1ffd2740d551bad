/*
 * Makes sprite files for drawing tests: colours from a function become an image, its bytes are
 * compressed with Zstandard, and the result is put among the resources where the atlas looks. The
 * test atlas is four such sprites and the index that describes them.
 */
#include "canvas.h"

#include <zstd.h>

void test::PutSpritePixels(const std::string& name, int side, const std::function<Color(int x, int y)>& colorAt) {
    Image image(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) image.SetPixel(x, y, colorAt(x, y));
    // Room for the worst case first, then cut to the size that the compression really gave.
    std::string packed(ZSTD_compressBound(image.Bytes().size()), '\0');
    packed.resize(ZSTD_compress(packed.data(), packed.size(), image.Bytes().data(), image.Bytes().size(), 1));
    PutResource("sprites/" + name + ".pixels", packed);
}

void test::UseTestAtlas() {
    PutSpritePixels("white", 40, [](int, int) { return kWhite; });
    PutSpritePixels("quarters", 40,
                    [](int x, int y) { return y < 20 ? (x < 20 ? kRed : kGreen) : (x < 20 ? kBlue : kWhite); });
    PutSpritePixels("framed", 40, [](int x, int y) { return x >= 10 && x < 30 && y >= 10 && y < 30 ? kGreen : kRed; });
    PutSpritePixels("left-half", 40, [](int x, int) {
        // Premultiplied, so white that covers half has 0.5 in every channel.
        return x < 20 ? Color{0.5f, 0.5f, 0.5f, 0.5f} : Color::Clear();
    });
    // Sizes and borders count 80 to the 40 pixels: a border of 20 is 10 pixels, where "framed"
    // turns from red to green.
    PutResource("sprites/index.json", R"({
        "white":     {"pixels": [40, 40], "size": [80, 80]},
        "quarters":  {"pixels": [40, 40], "size": [80, 80]},
        "framed":    {"pixels": [40, 40], "size": [80, 80], "border": [20, 20, 20, 20]},
        "left-half": {"pixels": [40, 40], "size": [80, 80]}})");
}
