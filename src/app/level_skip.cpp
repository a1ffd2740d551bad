/*
 * Clears levels from the front of a package list and moves the save's most recent place to the
 * level after them. The three entry points differ only in the list and the pair of indices that
 * they hand to SkipTo.
 */
#include "app/level_skip.h"

#include "data/levels/data_container.h"

namespace {

void SkipTo(int index, const std::vector<Data::Package>& packages, int& recentPackIdx, int& recentLevelIdx) {
    if (index < 0) return;
    const auto reached = ClearFirstLevels(AllButLast(packages), index);
    // With an index at or past the number of levels, all of them stay cleared but the recent place
    // is left alone.
    if (!reached) return;
    recentPackIdx = reached->packIdx;
    recentLevelIdx = reached->levelIdx;
    StoreSaveData();
}

}  // namespace

std::optional<LevelPlace> ClearFirstLevels(std::span<const Data::Package> packages, int count) {
    for (int packIdx = 0; packIdx < std::ssize(packages); ++packIdx) {
        const Data::Package& package = packages[packIdx];
        for (int levelIdx = 0; levelIdx < std::ssize(package.levels); ++levelIdx) {
            // With packages of 3 and 4 levels, a count of 5 clears the first package and two
            // levels of the second, and gives {1, 2}.
            if (count-- <= 0) return LevelPlace{packIdx, levelIdx};
            MarkCleared(package.levels[levelIdx]);
        }
        // Reached only after the package's last level, so a package that is passed in part is not
        // marked.
        MarkCleared(package);
    }
    return std::nullopt;
}

std::span<const Data::Package> AllButLast(const std::vector<Data::Package>& packages) {
    return std::span(packages).first(packages.empty() ? 0 : packages.size() - 1);
}

void ClearNormalLevel(int index) {
    Data::SaveData& save = GetSaveData();
    SkipTo(index, Root::Data().packages, save.recentPlayPackIdx, save.recentPlayLevelIdx);
}

void ClearExtremeLevel(int index) {
    Data::SaveData& save = GetSaveData();
    SkipTo(index, Root::Data().hardPackages, save.recentPlayHardPackIdx, save.recentPlayHardLevelIdx);
}

void ClearProLevel(int index) {
    Data::SaveData& save = GetSaveData();
    SkipTo(index, Root::Data().proPackages, save.recentPlayProPackIdx, save.recentPlayProLevelIdx);
}
