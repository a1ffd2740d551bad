#pragma once

#include "data/levels/level_ref.h"

// What the clear of a level has completed for the first time.
struct ClearResult {
    bool isPackageClear = false;
    bool isGroupClear = false;
};

// The level is the last of a package that has not been cleared before.
bool CompletesPackage(const LevelRef& level);
// Every third level has a reward while its package is played for the first time.
bool EarnsRewardOnTheWay(const LevelRef& level);

// What a cleared package pays in the classic and smart modes: a coin for each of its levels, two on a hard package.
int PackageClearCoins(const Data::Package& package, bool isHard);

// Stores what follows from the clear of a package's level: the cleared package and group, and the most recent level.
ClearResult RecordPackageProgress(const LevelRef& level);
