#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// The pixels of one glyph, rows from the top.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    // Where its top left corner lies from the pen, with y up.
    int left = 0;
    int top = 0;
    int pixelsPerEm = 0;
    std::vector<uint8_t> bytes;
};

}  // namespace engine
