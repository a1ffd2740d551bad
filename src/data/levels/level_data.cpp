/*
 * Finds packages and levels by mode and index, and counts cleared levels. FindLevel goes through
 * FindPackage and PackagesOf, and an index outside a list gives null at either step.
 */
#include "data/levels/level_data.h"

#include <algorithm>

namespace Data {
namespace {

using GameUtility::MODE;

template <class T>
const T* ElementAt(const std::vector<T>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

}  // namespace

// Loads the record of any level that was not read before.
int Package::GetClearCount() const {
    return static_cast<int>(std::ranges::count_if(levels, [](const Level& level) { return level.record().isClear; }));
}

int Package::ConvLevelIndexToBonusIndex(int levelIdx) const {
    // With bonusInsertIndex {5, 10}, level 10 gives 1 and level 7 gives -1.
    const auto found = std::ranges::find(bonusInsertIndex, levelIdx);
    return found == bonusInsertIndex.end() ? -1 : static_cast<int>(found - bonusInsertIndex.begin());
}

const std::vector<Package>& Root::PackagesOf(MODE mode) const {
    if (mode == MODE::HARD_MODE) return hardPackages;
    return mode == MODE::PRO_MODE ? proPackages : packages;
}

const Package* Root::FindPackage(int packIdx, MODE mode) const { return ElementAt(PackagesOf(mode), packIdx); }

const Level* Root::FindLevel(int packIdx, int levelIdx, MODE mode) const {
    const Package* package = FindPackage(packIdx, mode);
    if (!package) return nullptr;
    // For BONUS_CHALLENGE the package comes from the normal ones, as PackagesOf falls back to
    // them.
    return ElementAt(mode == MODE::BONUS_CHALLENGE ? package->bonuses : package->levels, levelIdx);
}

}  // namespace Data
