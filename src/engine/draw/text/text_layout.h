#pragma once

#include "engine/draw/label.h"
#include "engine/draw/text/face.h"
#include "engine/draw/text/markup.h"

namespace engine {

struct AtlasSprite;

// In ems: how much <b> thickens a stroke on each side, and how high an inline sprite is.
constexpr float kBoldGrowth = 0.018f;
constexpr float kInlineSpriteHeight = 1.1f;

// A glyph or an inline sprite, in the label's own space.
struct PlacedLetter {
    Glyph glyph;
    const AtlasSprite* sprite;
    size_t run;
    // Where it starts, on the baseline.
    Vec2 pen;
    float em;
    // Up to the next letter, and as high as its line.
    Rect cell;
};

struct TextLayout {
    std::vector<TextRun> runs;
    std::vector<PlacedLetter> letters;
    Rect bounds;
    int lineCount = 0;
};

std::vector<TextRun> RunsOf(std::string_view text, const TextStyle& style);
// Needs the fonts' measures only, and no graphics context.
TextLayout LayOut(std::string_view text, const TextStyle& style);

// In ems.
float InlineWidthOf(const AtlasSprite& sprite);

}  // namespace engine
