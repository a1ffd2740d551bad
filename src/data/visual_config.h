#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"

// The measures and colours of boards and keywords, from the resource "VisualConfig". Lengths are world units, and a
// font size is the height of an em. The letter board's card is 10 units square.
struct VisualConfig {
    static constexpr char assetName[] = "VisualConfig";

    // Blank when the resource is missing.
    static const VisualConfig& Instance();

    // The tables by board size, safe for any size: beyond their ends the nearest entry serves.
    float Size(int boardSize) const;
    float FontSize(int boardSize) const;
    float LetterCorrectionY(int boardSize) const;
    // From one letter's centre to the next.
    float LetterSpacing(int boardSize) const;
    // The palettes, which repeat.
    Color MarkingColor(int index) const;
    Color MarkingFeedbackColor(int index) const;

    // By board size: from the centre of a row's first letter to that of its last.
    std::vector<float> size;
    std::vector<float> fontSize;
    std::vector<float> letterCorrectionY;
    // Pastels that lie under the letters, and a deeper tone of each.
    std::vector<Color> markingColors;
    std::vector<Color> markingFeedbackColors;
    Color hintColor;
    std::vector<std::string> fonts;

    float keywordFontSize = 0, promodeKeywordFontSize = 0;
    // From one covered letter's centre to the next.
    float hiddenWordLetterGap = 0, promodeKeywordLetterGap = 0;
    Color keywordColor, keywordCheckedColor, promodeKeywordColor;
    std::vector<Color> levelMain, levelShadow;
};
