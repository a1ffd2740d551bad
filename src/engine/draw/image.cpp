/*
 * Sizes and fills an image's pixel storage, turns it to and from PNG with libpng, and reads or
 * writes single pixels. ToOverwrite does the sizing and leaves the bytes unset; the filling
 * constructor builds on it, and DecodePng on that constructor. Pixel and SetPixel find their bytes
 * through OffsetOf, which checks the bounds.
 */
#include "engine/draw/image.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

#include "engine/draw/paint/color_math.h"

using engine::kBytesPerPixel;

namespace {

// Pictures also come from servers, and a header must not be able to ask for all our memory.
constexpr png_uint_32 kLongestSide = 8192;

size_t OffsetOf(const Image& image, int x, int y) {
    if (x < 0 || y < 0 || x >= image.Width() || y >= image.Height()) throw std::out_of_range("No such pixel");
    // Widening y first keeps the product from overflowing int. With four bytes a pixel, (3, 2) in
    // an image 10 wide starts at (2 * 10 + 3) * 4 = 92.
    return (size_t(y) * image.Width() + x) * kBytesPerPixel;
}

}  // namespace

Image::Image(int width, int height, Color fill) : Image(ToOverwrite(width, height)) {
    // The storage comes uncleared, so even a transparent image needs its bytes written.
    if (fill == Color::Clear()) {
        std::ranges::fill(bytes, 0);
        return;
    }
    const auto pixel = engine::ToBytes(fill);
    for (size_t at = 0; at < bytes.size(); at += kBytesPerPixel) std::ranges::copy(pixel, &bytes[at]);
}

Image Image::ToOverwrite(int width, int height) {
    Image image;
    // A negative side counts as 0, which gives an empty image.
    image.width = std::max(width, 0);
    image.height = std::max(height, 0);
    image.bytes.resize(size_t(image.width) * image.height * kBytesPerPixel);
    return image;
}

std::optional<Image> Image::DecodePng(std::string_view bytes) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
    if (png.width > kLongestSide || png.height > kLongestSide) {
        // Just the header has been read, and the finishing call that would release libpng's state
        // is not reached.
        png_image_free(&png);
        return std::nullopt;
    }
    png.format = PNG_FORMAT_RGBA;
    Image image(png.width, png.height);
    if (!png_image_finish_read(&png, nullptr, image.bytes.data(), 0, nullptr)) return std::nullopt;
    return image;
}

std::string Image::EncodePng() const {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = png_uint_32(width),
                  .height = png_uint_32(height),
                  .format = PNG_FORMAT_RGBA};
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string encoded(size, '\0');
    if (!png_image_write_to_memory(&png, encoded.data(), &size, 0, bytes.data(), 0, nullptr))
        throw std::runtime_error(std::string("Cannot encode the image: ") + png.message);
    // The size was an upper bound until the writer replaced it with the true length.
    encoded.resize(size);
    return encoded;
}

Color Image::Pixel(int x, int y) const { return engine::ColorOfBytes(&bytes[OffsetOf(*this, x, y)]); }

void Image::SetPixel(int x, int y, Color color) {
    std::ranges::copy(engine::ToBytes(color), &bytes[OffsetOf(*this, x, y)]);
}
