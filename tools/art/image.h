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
    // Each pixel is the mean of four.
    Image Halved() const;
    std::vector<std::uint8_t> Rgba(Alpha alpha) const;
    void WritePng(const std::filesystem::path& path) const;

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

}  // namespace art
