/*
 * Holds pictures as 32-bit pixels with alpha in the top byte and colours already multiplied by it,
 * the form cairo draws into. Halving works on that form directly, while writing a PNG first
 * divides the alpha out again.
 */
#include "image.h"

#include <png.h>

#include <stdexcept>

namespace art {

Image::Image(int width, int height) : width(width), height(height), pixels(std::size_t(width) * height) {}

Canvas Image::Draw() {
    // The surface uses the image's own pixels, so the image must outlive the canvas.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                                   CAIRO_FORMAT_ARGB32, width, height, width * 4);
    Canvas canvas(cairo_create(surface), cairo_destroy);
    // The canvas holds its own reference, so the surface lives on until the canvas is destroyed.
    cairo_surface_destroy(surface);
    return canvas;
}

Image Image::Halved() const {
    Image half(width / 2, height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            for (const int shift : {24, 16, 8, 0}) {
                unsigned sum = 0;
                // Each channel is averaged alone, so that no sum spills into its neighbour. Adding
                // 2 rounds to nearest: a sum of 6 gives 2, of 5 gives 1. An odd last row or column
                // is dropped.
                for (const int corner : {0, 1, 2, 3}) sum += At(2 * x + corner % 2, 2 * y + corner / 2) >> shift & 0xFF;
                half.At(x, y) |= (sum + 2) / 4 << shift;
            }
        }
    }
    return half;
}

std::vector<std::uint8_t> Image::Rgba(Alpha alpha) const {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(pixels.size() * 4);
    for (const std::uint32_t pixel : pixels) {
        const unsigned opacity = pixel >> 24;
        for (const int shift : {16, 8, 0}) {
            const unsigned channel = pixel >> shift & 0xFF;
            // A channel of 64 at opacity 128 becomes 127. Zero opacity skips the division.
            bytes.push_back(alpha == Alpha::Straight && opacity > 0 ? channel * 255 / opacity : channel);
        }
        bytes.push_back(opacity);
    }
    return bytes;
}

void Image::WritePng(const std::filesystem::path& path) const {
    const auto bytes = Rgba(Alpha::Straight);
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = width;
    png.height = height;
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    if (!png_image_write_to_file(&png, path.c_str(), 0, bytes.data(), 0, nullptr))
        throw std::runtime_error(path.string() + ": " + png.message);
}

}  // namespace art
