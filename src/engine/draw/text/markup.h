#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace engine {

// What the tags around a piece of text ask for.
struct TextMarks {
    bool isBold = false;
    bool isUnderlined = false;
    float scale = 1;
    std::optional<Color> color;
    std::optional<std::string> link;
};

// Characters with the same marks, or one inline sprite.
struct TextRun {
    TextMarks marks;
    std::string text;
    std::string sprite;
};

// A closing tag ends the last tag of its name. Whatever is no tag of ours stays text.
std::vector<TextRun> ParseMarkup(std::string_view text);

}  // namespace engine
