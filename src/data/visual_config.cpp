/*
 * Reads the resource once, on first use, into a struct that the accessors then only index. Lookups
 * by board size stop at the ends of their table, while lookups by colour index wrap round the
 * palette. Both have a fallback for an empty list, which is what a missing resource leaves.
 */
#include "data/visual_config.h"

#include <nlohmann/json.hpp>

#include "modules/json/json_resource.h"

namespace {

using Json = nlohmann::ordered_json;

std::vector<Color> ToColors(const Json& json) {
    std::vector<Color> colors;
    for (const Json& entry : json) colors.push_back(ColorFromJson(entry));
    return colors;
}

VisualConfig Parse(const Json& json) {
    // A missing key makes at() throw, so each key named here is required. The initialisers must
    // keep the order in which the struct declares its fields.
    return {.size = json.at("size"),
            .fontSize = json.at("fontSize"),
            .letterCorrectionY = json.at("letterCorrectionY"),
            .markingColors = ToColors(json.at("markingColors")),
            .markingFeedbackColors = ToColors(json.at("markingFeedbackColors")),
            .hintColor = ColorFromJson(json.at("hintColor")),
            .fonts = json.at("fonts"),
            .keywordFontSize = json.at("keywordFontSize"),
            .promodeKeywordFontSize = json.at("promodeKeywordFontSize"),
            .hiddenWordLetterGap = json.at("hiddenWordLetterGap"),
            .promodeKeywordLetterGap = json.at("promodeKeywordLetterGap"),
            .keywordColor = ColorFromJson(json.at("keywordColor")),
            .keywordCheckedColor = ColorFromJson(json.at("keywordCheckedColor")),
            .promodeKeywordColor = ColorFromJson(json.at("promodeKeywordColor")),
            .levelMain = ToColors(json.at("levelMain")),
            .levelShadow = ToColors(json.at("levelShadow"))};
}

VisualConfig Load() {
    VisualConfig config;
    // The result is assigned only once Parse has returned, so a failure halfway cannot leave
    // config partly filled.
    ReadJsonResource(VisualConfig::assetName, [&](const Json& json) { config = Parse(json); });
    return config;
}

float Nearest(const std::vector<float>& table, int index) {
    // In a table of 15 entries, index 20 gives entry 14 and index -1 gives entry 0. The empty case
    // must be taken first, since clamp is undefined when its upper bound, here -1, lies below the
    // lower.
    return table.empty() ? 0 : table[std::clamp(index, 0, static_cast<int>(table.size()) - 1)];
}

Color Repeating(const std::vector<Color>& palette, int index) {
    // In a palette of 5, index 7 gives entry 2. A negative index becomes a large unsigned number,
    // so it stays within the palette but need not count back from its end.
    return palette.empty() ? Color::White() : palette[static_cast<size_t>(index) % palette.size()];
}

}  // namespace

const VisualConfig& VisualConfig::Instance() {
    static const VisualConfig instance = Load();
    return instance;
}

float VisualConfig::Size(int boardSize) const { return Nearest(size, boardSize); }
float VisualConfig::FontSize(int boardSize) const { return Nearest(fontSize, boardSize); }
float VisualConfig::LetterCorrectionY(int boardSize) const { return Nearest(letterCorrectionY, boardSize); }

float VisualConfig::LetterSpacing(int boardSize) const {
    // Size spans the first centre to the last, so n letters share n - 1 gaps: a size of 9 on a
    // board of 10 gives 1. The max keeps a board of one letter from dividing by zero.
    return Size(boardSize) / static_cast<float>(std::max(boardSize - 1, 1));
}

Color VisualConfig::MarkingColor(int index) const { return Repeating(markingColors, index); }
Color VisualConfig::MarkingFeedbackColor(int index) const { return Repeating(markingFeedbackColors, index); }
