#pragma once

#include <optional>

#include "engine/draw/image.h"

// Work on whole images. The graphics driver takes and gives colours that are multiplied by their alpha.
namespace engine {

// From the top left.
struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;
};

// What lets a part of a picture be drawn cheaply.
struct PixelTraits {
    bool isOpaque = false;
    // When all its pixels are alike; with straight alpha.
    std::optional<Color> flatColor;
};

PixelBox WholeOf(const Image& image);
// Boxes lie within their image.
PixelTraits TraitsOf(const Image& premultiplied, PixelBox box);
Image CutOut(const Image& image, PixelBox box);
// Larger by the margin on each side. The image is not empty.
Image WithEdgesRepeated(const Image& image, int margin);

Image Premultiplied(Image straight);
Image Unpremultiplied(Image premultiplied);
Image UpsideDown(const Image& image);

}  // namespace engine
