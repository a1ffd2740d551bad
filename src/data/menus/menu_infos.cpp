/*
 * Sums up a package for the menus, with its display text as the name and bonuses outside the
 * total.
 */
#include "data/menus/menu_infos.h"

#include "data/levels/level_data.h"

PackageInfo PackageInfo::Of(const Data::Package& package, int idx) {
    return {.idx = idx,
            .name = package.display,
            .clearLvCount = package.GetClearCount(),
            .totalLvCount = static_cast<int>(package.levels.size()),
            .isHidden = package.isHidden,
            .reward = package.reward};
}
