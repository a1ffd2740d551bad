/*
 * Converts colours between float channels and four bytes in the order red, green, blue, alpha, and
 * multiplies them by a tint or fades their alpha.
 */
#pragma once

#include <array>

#include "engine/base/math.h"

namespace engine {

constexpr int kBytesPerPixel = 4;

// Rounds to the nearest byte, so 0.5 gives 128; NaN fails both comparisons and gives 0.
inline uint8_t ToByte(float channel) { return channel >= 1 ? 255 : channel > 0 ? uint8_t(channel * 255 + 0.5f) : 0; }

inline std::array<uint8_t, kBytesPerPixel> ToBytes(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

inline Color ColorOfBytes(const uint8_t* rgba) {
    return {rgba[0] / 255.f, rgba[1] / 255.f, rgba[2] / 255.f, rgba[3] / 255.f};
}

inline Color Tinted(Color color, Color tint) {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

inline Color Faded(Color color, float share) { return color.WithAlpha(color.a * share); }

}  // namespace engine
