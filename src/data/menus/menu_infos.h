#pragma once

#include <string>

#include "data/game_enums.h"

namespace Data {
struct Package;
}

// What a menu shows of a package.
struct PackageInfo {
    static PackageInfo Of(const Data::Package& package, int idx);

    bool isClear() const { return clearLvCount == totalLvCount; }

    // Among the packages of its kind.
    int idx = 0;
    std::string name;
    int clearLvCount = 0;
    int totalLvCount = 0;
    bool isHidden = false;
    int reward = 0;
};

// What a menu shows of a level.
struct LevelInfo {
    bool operator==(const LevelInfo&) const = default;

    // Among the package's levels, or for BONUS_CHALLENGE among its bonuses.
    int idx = 0;
    int packIdx = 0;
    bool isClear = false;
    GameUtility::MODE mode = GameUtility::MODE::DEFAULT;
};

// The parameter of the play screens.
struct PlaySceneParam {
    bool operator==(const PlaySceneParam&) const = default;

    int packIdx = 0;
    int levelIdx = 0;
    GameUtility::MODE mode = GameUtility::MODE::DEFAULT;
};
