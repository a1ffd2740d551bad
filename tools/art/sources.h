// Turns the drawings and emoji lists of assets/art into pictures.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "image.h"

namespace art {

// The view is 900 sprite units wide, and must be sharp on 1080 pixels.
constexpr double PixelsPerUnit = 1.2;

struct Sprite {
    std::string name;
    std::filesystem::path source;
    std::array<double, 2> size{};                 // in sprite units
    std::optional<std::array<double, 4>> border;  // left, top, right, bottom
    Image image;
};

Sprite RenderSvg(const std::filesystem::path& file, double pixelsPerUnit = PixelsPerUnit);

// One square sprite for each line "name emoji size" of the list. Lines that start with '#' are comments.
std::vector<Sprite> RenderEmojiList(const std::filesystem::path& list, const std::filesystem::path& font);

}  // namespace art
