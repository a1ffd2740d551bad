#pragma once

#include <optional>
#include <set>
#include <string>

#include "levels/reading/content.h"

namespace levels {

// What one generated level is to be like.
struct Recipe {
    std::string key;
    // DEFAULT, BONUS_CHALLENGE, HARD_MODE or PRO_MODE.
    GameUtility::MODE mode;
    const Theme& theme;
    Step step;
    // Hidden words included.
    int wordCount = 0;
    // The words of the package's other levels.
    const std::set<std::string>& taken;
};

// The same on every machine.
uint64_t SeedOf(std::string_view text);

// A level that has its theme and words, but no locations and no board. Each number gives another draw, and nothing
// when that draw breaks a rule.
std::optional<Data::Level> ChooseWords(const Recipe& recipe, int draw);

}  // namespace levels
