/*
 * Answers the menus' questions from the loaded level data and the saved progress, looked up afresh
 * at each call; the adapter has no data of its own. Level lists start from a package found by
 * PackageAt, become one entry per level, and for the normal mode get the bonus levels woven in.
 * Quick play feeds the indices saved for a mode into LevelAfter, which picks the next level or
 * goes back to the first.
 */
#include "data/menus/data_adapter.h"

#include "data/levels/data_container.h"
#include "platform/diagnostics/debugger.h"

namespace Glyphwood {
namespace {

using GameUtility::MODE;

const Data::Package* PackageAt(int packIdx, MODE mode) {
    const Data::Package* package = Root::Data().FindPackage(packIdx, mode);
    // Null is still returned if the assert lets execution go on, so callers test for it.
    Debugger::Assert(package != nullptr, "package index out of range");
    return package;
}

// Quick play starts over on reaching the first hidden package, or without one the last package.
int WrapBound(const std::vector<Data::Package>& packages) {
    const auto hidden = std::ranges::find_if(packages, &Data::Package::isHidden);
    // With five packages, none hidden, the bound is 4; with the one at index 3 hidden it is 3.
    return static_cast<int>(hidden - packages.begin()) - (hidden == packages.end() ? 1 : 0);
}

PlaySceneParam LevelAfter(int packIdx, int levelIdx, MODE mode) {
    const PlaySceneParam first{0, 0, mode};
    // A save without a cleared level holds -1 here, so play starts at the first level.
    if (packIdx == -1 || levelIdx < 0) return first;
    const Data::Package* package = PackageAt(packIdx, mode);
    if (!package) return first;
    if (levelIdx < std::ssize(package->levels) - 1) return {packIdx, levelIdx + 1, mode};
    // With a bound of 4, the end of package 2 leads to package 3, but the end of package 3 leads
    // back to the first level.
    return packIdx + 1 < WrapBound(Root::Data().PackagesOf(mode)) ? PlaySceneParam{packIdx + 1, 0, mode} : first;
}

std::vector<LevelInfo> ListLevels(const Data::Package* package, int packIdx, MODE mode) {
    std::vector<LevelInfo> infos;
    for (int i = 0; package && i < std::ssize(package->levels); ++i)
        infos.push_back({i, packIdx, package->levels[i].record().isClear, mode});
    return infos;
}

void InsertBonusLevels(const Data::Package& package, int packIdx, std::vector<LevelInfo>& infos) {
    // Bonuses without an insert index, and indices without a bonus, are left out.
    const auto count = std::min(std::ssize(package.bonuses), std::ssize(package.bonusInsertIndex));
    for (int k = 0; k < count; ++k) {
        const int before = std::clamp(package.bonusInsertIndex[k], 0, static_cast<int>(package.levels.size()));
        const LevelInfo bonus{k, packIdx, package.bonuses[k].record().isClear, MODE::BONUS_CHALLENGE};
        // The k bonuses already inserted have pushed later levels back by k. With indices 3 and 6
        // they land at 3 and 7, right before levels 3 and 6; this holds for indices in ascending
        // order.
        infos.insert(infos.begin() + before + k, bonus);
    }
}

class DataAdapter final : public IDataAdapter {
public:
    std::string GetPlaySceneName() const override { return "GlyphwoodPlayScene"; }

    PlaySceneParam GetPlaySceneParam(int packIdx, int levelIdx, MODE mode) const override {
        return {packIdx, levelIdx, mode};
    }

    PlaySceneParam GetQuickPlaySceneParam() const override {
        return LevelAfter(GetSaveData().recentPlayPackIdx, GetSaveData().recentPlayLevelIdx, MODE::DEFAULT);
    }

    PlaySceneParam GetQuickPlayHardSceneParam() const override {
        return LevelAfter(GetSaveData().recentPlayHardPackIdx, GetSaveData().recentPlayHardLevelIdx, MODE::HARD_MODE);
    }

    PlaySceneParam GetQuickPlayProSceneParam() const override {
        return LevelAfter(GetSaveData().recentPlayProPackIdx, GetSaveData().recentPlayProLevelIdx, MODE::PRO_MODE);
    }

    PackageInfo GetPackageInfo(int packIdx) const override {
        const Data::Package* package = PackageAt(packIdx, MODE::DEFAULT);
        return package ? PackageInfo::Of(*package, packIdx) : PackageInfo{};
    }

    std::vector<PackageInfo> GetPackageInfos() const override {
        std::vector<PackageInfo> infos;
        for (int i = 0; i < std::ssize(Root::Data().packages); ++i) infos.push_back(GetPackageInfo(i));
        return infos;
    }

    std::vector<LevelInfo> GetLevelInfos(int packIdx) const override {
        const Data::Package* package = PackageAt(packIdx, MODE::DEFAULT);
        auto infos = ListLevels(package, packIdx, MODE::DEFAULT);
        if (package) InsertBonusLevels(*package, packIdx, infos);
        return infos;
    }

    std::vector<LevelInfo> GetHardLevelInfos(int packIdx) const override {
        return ListLevels(PackageAt(packIdx, MODE::HARD_MODE), packIdx, MODE::HARD_MODE);
    }

    std::vector<LevelInfo> GetProLevelInfos(int packIdx) const override {
        return ListLevels(PackageAt(packIdx, MODE::PRO_MODE), packIdx, MODE::DEFAULT);
    }
};

}  // namespace
}  // namespace Glyphwood

// Built on the first call and kept until the program ends.
const IDataAdapter& DataAdapter::Data() {
    static const Glyphwood::DataAdapter instance;
    return instance;
}
