// Marking levels cleared without playing them: for the gifts that skip levels, and for migrations.
#pragma once

#include <optional>
#include <span>

#include "data/levels/level_data.h"

struct LevelPlace {
    int packIdx = 0;
    int levelIdx = 0;
};

template <class Holder>
void MarkCleared(const Holder& levelOrPackage) {
    levelOrPackage.record().isClear = true;
    levelOrPackage.SaveContext();
}

// Clears that many levels from the start, and each package that this passes. Gives the level that it stopped at.
std::optional<LevelPlace> ClearFirstLevels(std::span<const Data::Package> packages, int count);
// The last package only announces levels to come.
std::span<const Data::Package> AllButLast(const std::vector<Data::Package>& packages);

// These clear every level before that one, counted through all packages, and make it the most recent one.
void ClearNormalLevel(int index);
void ClearExtremeLevel(int index);
void ClearProLevel(int index);
