#pragma once

#include <memory>
#include <span>

#include "engine/draw/texture.h"

// A byte a channel.
struct Color32 {
    bool operator==(const Color32&) const = default;

    uint8_t r = 0, g = 0, b = 0, a = 0;
};

namespace Core::KSTool {

std::shared_ptr<Texture> CreateDummyTexture(int width, int height, Color color);
Vec2 GetScreenPixelSize();
// Scales the textures into the cells of a grid, row by row from the top left. The rest of the target is cleared.
void MergeTexture2D(Texture& target, std::span<const std::shared_ptr<Texture>> textures, int xCount, int yCount);
void ConvertToNonTransparent(Texture& texture);

// As 0xAARRGGBB.
Color32 UIntToColor(uint32_t value);
uint32_t ColorToUInt(Color32 color);

}  // namespace Core::KSTool
