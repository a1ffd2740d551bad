#pragma once

#include <string>

#include "data/levels/level_data.h"

// Which level of the packages is played. It holds indices, so it stays good when the level data is reloaded.
struct LevelRef {
    // Null when the data has no such entry.
    const Data::Package* FindPackage() const;
    const Data::Level* FindLevel() const;

    bool IsBonus() const;
    bool IsHard() const { return mode == GameUtility::MODE::HARD_MODE; }
    bool IsPro() const { return mode == GameUtility::MODE::PRO_MODE; }
    bool IsLastOfPackage() const;
    // Counted from 1 over the pro packages for a pro level, over the normal ones for every other.
    int GetCurrentTotalLevel() const;
    // As the top bar shows it: "MEADOW-5", or "Bonus Challenge".
    std::string Title() const;

    bool operator==(const LevelRef&) const = default;

    int packageIdx = -1;
    int levelIdx = -1;
    GameUtility::MODE mode = GameUtility::MODE::DEFAULT;
};
