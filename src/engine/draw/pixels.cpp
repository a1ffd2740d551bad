/*
 * Reads, copies and converts images whose pixels are four bytes with alpha last. The loops address
 * pixels through PixelAt, which relies on rows that follow one another without gaps. TraitsOf
 * judges a box of a premultiplied image by comparing its bytes, and borrows CutOut and
 * Unpremultiplied to give a flat colour with straight alpha.
 */
#include "engine/draw/pixels.h"

#include <algorithm>
#include <cstring>

#include "engine/draw/paint/color_math.h"

namespace engine {
namespace {

template <class AnyImage>
auto* PixelAt(AnyImage& image, int x, int y) {
    return image.Bytes().data() + (size_t(y) * image.Width() + x) * kBytesPerPixel;
}

bool IsOpaque(const Image& image, PixelBox box) {
    for (int y = box.y; y < box.y + box.height; ++y) {
        const uint8_t* row = PixelAt(image, box.x, y);
        for (int x = 0; x < box.width; ++x)
            if (row[x * kBytesPerPixel + 3] != 255) return false;
    }
    return true;
}

// Comparing the top row with itself shifted by one pixel shows whether each pixel equals its right
// neighbour; the other rows are then compared with the top one. The box must hold a pixel, since a
// width of 0 would make the byte count wrap around.
bool IsFlat(const Image& image, PixelBox box) {
    const uint8_t* top = PixelAt(image, box.x, box.y);
    const size_t rowBytes = size_t(box.width) * kBytesPerPixel;
    if (std::memcmp(top, top + kBytesPerPixel, rowBytes - kBytesPerPixel) != 0) return false;
    for (int y = box.y + 1; y < box.y + box.height; ++y)
        if (std::memcmp(top, PixelAt(image, box.x, y), rowBytes) != 0) return false;
    return true;
}

template <class Change>
Image WithTranslucentChannels(Image image, Change change) {
    uint8_t* const end = PixelAt(image, 0, image.Height());
    for (uint8_t* pixel = PixelAt(image, 0, 0); pixel != end; pixel += kBytesPerPixel) {
        // Both conversions would leave an opaque pixel as it is: (v * 255 + 127) / 255 is v.
        if (pixel[3] == 255) continue;
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = change(pixel[channel], pixel[3]);
    }
    return image;
}

}  // namespace

PixelBox WholeOf(const Image& image) { return {0, 0, image.Width(), image.Height()}; }

PixelTraits TraitsOf(const Image& premultiplied, PixelBox box) {
    if (box.width <= 0 || box.height <= 0) return {};
    if (!IsFlat(premultiplied, box)) return {.isOpaque = IsOpaque(premultiplied, box)};
    const Color color = Unpremultiplied(CutOut(premultiplied, {box.x, box.y, 1, 1})).Pixel(0, 0);
    return {.isOpaque = color.a == 1, .flatColor = color};
}

Image CutOut(const Image& image, PixelBox box) {
    Image part(box.width, box.height);
    for (int y = 0; y < box.height; ++y)
        std::copy_n(PixelAt(image, box.x, box.y + y), box.width * kBytesPerPixel, PixelAt(part, 0, y));
    return part;
}

Image WithEdgesRepeated(const Image& image, int margin) {
    const int width = image.Width();
    Image padded(width + 2 * margin, image.Height() + 2 * margin);
    for (int y = 0; y < padded.Height(); ++y) {
        // Rows in the margin take the nearest real row, which fills the corners too: with 3 rows
        // and a margin of 2 the sources are 0, 0, 0, 1, 2, 2, 2.
        const int row = std::clamp(y - margin, 0, image.Height() - 1);
        std::copy_n(PixelAt(image, 0, row), width * kBytesPerPixel, PixelAt(padded, margin, y));
        for (int x = 0; x < margin; ++x) {
            std::copy_n(PixelAt(image, 0, row), kBytesPerPixel, PixelAt(padded, x, y));
            std::copy_n(PixelAt(image, width - 1, row), kBytesPerPixel, PixelAt(padded, margin + width + x, y));
        }
    }
    return padded;
}

Image Premultiplied(Image straight) {
    return WithTranslucentChannels(std::move(straight),
                                   [](int value, int alpha) { return (value * alpha + 127) / 255; });
}

Image Unpremultiplied(Image premultiplied) {
    return WithTranslucentChannels(std::move(premultiplied), [](int value, int alpha) {
        // Alpha 0 has no colour to recover. The cap is for a channel above its alpha: 200 at alpha
        // 100 would give 510.
        return alpha == 0 ? 0 : std::min(255, (value * 255 + alpha / 2) / alpha);
    });
}

Image UpsideDown(const Image& image) {
    Image flipped(image.Width(), image.Height());
    for (int y = 0; y < image.Height(); ++y)
        std::copy_n(PixelAt(image, 0, y), image.Width() * kBytesPerPixel, PixelAt(flipped, 0, image.Height() - 1 - y));
    return flipped;
}

}  // namespace engine
