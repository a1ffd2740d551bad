#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace art {

using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

enum class Alpha { Premultiplied, Straight };

// Pixels as cairo holds them: premultiplied 0xAARRGGBB, row by row from the top.
struct Image {
    Image() = default;
    Image(int width, int height);

    std::uint32_t& At(int x, int y) { return pixels[y * width + x]; }
    std::uint32_t At(int x, int y) const { return pixels[y * width + x]; }

    // What is drawn on the canvas lands in `pixels`.
    Canvas Draw();
    // Copies `source` to (left, top) and repeats its edges `margin` pixels outward, so that filtering never
    // picks up a neighbour.
    void PasteExtruded(const Image& source, int left, int top, int margin);
    void WritePng(const std::filesystem::path& path, Alpha alpha) const;

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

}  // namespace art
