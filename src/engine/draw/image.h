#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

// Pixels in memory: RGBA bytes with straight alpha, rows from the top.
class Image {
public:
    Image() = default;
    Image(int width, int height, Color fill = Color::Clear());

    static std::optional<Image> DecodePng(std::string_view bytes);
    std::string EncodePng() const;

    int Width() const { return width; }
    int Height() const { return height; }
    // Throw std::out_of_range outside the image.
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);

    std::vector<uint8_t>& Bytes() { return bytes; }
    const std::vector<uint8_t>& Bytes() const { return bytes; }

private:
    int width = 0;
    int height = 0;
    std::vector<uint8_t> bytes;
};
