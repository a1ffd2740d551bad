/*
 * Resolves a pair of indices and a mode against the currently loaded level data at each call,
 * keeping no pointer between calls.
 */
#include "data/levels/level_ref.h"

#include <fmt/format.h>

#include "data/levels/data_container.h"

using GameUtility::MODE;

const Data::Package* LevelRef::FindPackage() const { return Root::Data().FindPackage(packageIdx, mode); }

const Data::Level* LevelRef::FindLevel() const {
    return Root::Data().FindLevel(packageIdx, levelIdx, IsBonus() ? MODE::BONUS_CHALLENGE : mode);
}

// Any mode other than default, hard and pro counts as a bonus.
bool LevelRef::IsBonus() const { return mode != MODE::DEFAULT && !IsHard() && !IsPro(); }

bool LevelRef::IsLastOfPackage() const {
    const Data::Package* package = FindPackage();
    return package && !IsBonus() && levelIdx + 1 == std::ssize(package->levels);
}

int LevelRef::GetCurrentTotalLevel() const {
    if (packageIdx < 0) return 0;
    const auto& packages = IsPro() ? Root::Data().proPackages : Root::Data().packages;
    int total = levelIdx + 1;
    // With packages of 10 and 12 levels before it, level index 4 of package 2 gives 5 + 10 + 12 =
    // 27.
    for (int i = 0; i < packageIdx && i < std::ssize(packages); ++i) total += std::ssize(packages[i].levels);
    return total;
}

std::string LevelRef::Title() const {
    if (IsBonus()) return "Bonus Challenge";
    const Data::Package* package = FindPackage();
    return fmt::format("{}-{}", package ? package->display : "", levelIdx + 1);
}
