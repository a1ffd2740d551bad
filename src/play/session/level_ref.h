#pragma once

#include <string>

#include "data/levels/level_data.h"

// Which level of the packages is played. It holds indices, so it stays good when the level data is reloaded.
struct LevelRef {
    // Null when the data has no such entry.
    Data::Package* FindPackage() const;
    Data::Level* FindLevel() const;

    bool IsBonus() const;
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
