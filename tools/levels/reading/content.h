#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data/levels/level_data.h"

// What content/ says, with every name resolved and every word in upper case. content/README.md explains the files.
namespace levels {

struct Theme {
    std::string title;
    GameUtility::CATEGORY category{};
    std::vector<std::string> words;
};

struct Range {
    int first = 0, last = 0;
};

// A step of the difficulty curve.
struct Step {
    int size = 0;
    // Hidden words included.
    Range words;
    Range hidden;
    // The shares of the DirectionPicker's difficulties.
    std::array<int, 4> directions{};
    int areas = 0;
    int clues = 0;
};

struct LevelPlan {
    enum class Kind { Themed, Bonus, HandLaid };

    Kind kind;
    // Of a theme, or of a layout.
    std::string name;
};

struct PackagePlan {
    std::string name;
    int reward = 0;
    bool isHidden = false;
    Step step;
    std::vector<LevelPlan> levels;
};

struct GroupPlan {
    // DEFAULT, HARD_MODE or PRO_MODE.
    GameUtility::MODE mode;
    std::string name;
    std::string clearTitle;
    std::vector<PackagePlan> packages;
};

struct Content {
    std::map<std::string, Theme> themes;
    // Levels that have their words, but no board yet.
    std::map<std::string, Data::Level> layouts;
    std::map<std::string, std::vector<GroupPlan>> dataSets;
    std::vector<Data::Category> dailyCategories;
    std::vector<std::string> forbiddenWords;
};

// Throws ContentError.
Content ReadContent(const std::filesystem::path& folder);

}  // namespace levels
