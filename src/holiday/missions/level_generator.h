#pragma once

#include <array>

#include "data/levels/level_data.h"
#include "data/system_config.h"

// Makes the boards of the daily missions: every word in a row of its own, among random letters.
namespace HolidayMode::LevelGenerator {

struct Configuration {
    constexpr int keywordCount() const { return high + low; }

    int boardSize;
    int boardHeight;
    // The words that run right to left, and left to right.
    int high, low;
};

inline constexpr std::array<Configuration, 3> configs{{
    {SystemConfig::DailyMissionBoardWidth, 7, 0, 5},
    {SystemConfig::DailyMissionBoardWidth, 10, 1, 6},
    {SystemConfig::DailyMissionBoardWidth, 14, 2, 7},
}};

constexpr const Configuration& ConfigOf(GameUtility::DIFFICULTY difficulty) {
    return configs[static_cast<size_t>(difficulty)];
}

// A level with only its board, size and keywords set. It has fewer words when the category has too few that fit.
Data::Level Generate(int catIdx, GameUtility::DIFFICULTY difficulty);

}  // namespace HolidayMode::LevelGenerator
