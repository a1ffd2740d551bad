/*
 * Decides what a cleared level completes and earns, and stores it. A package counts as completed
 * only while its record is not yet clear, so a replay reports neither a package nor a group clear
 * again. The most recent level is stored on replays too.
 */
#include "play/session/clear_record.h"

#include "data/levels/data_container.h"
#include "data/menus/data_helper.h"

namespace {

constexpr int kLevelsPerReward = 3;

template <class Groups>
bool RecordGroupClear(const std::string& group) {
    // Only a group that is clear and not yet saved as such gets past this, so its clear is
    // reported once.
    if (Groups::IsSavedClearGroup(group) || !Groups::IsClearGroup(group)) return false;
    Groups::SaveClearGroup(group);
    return true;
}

void RecordRecentLevel(const LevelRef& level, bool isHard) {
    Data::SaveData& save = GetSaveData();
    // std::tie makes a pair of references, so the assignment below writes into the chosen fields
    // of the save data. Pro is asked first, so a hard pro level goes to the pro fields.
    auto recent = level.IsPro() ? std::tie(save.recentPlayProPackIdx, save.recentPlayProLevelIdx)
                  : isHard      ? std::tie(save.recentPlayHardPackIdx, save.recentPlayHardLevelIdx)
                                : std::tie(save.recentPlayPackIdx, save.recentPlayLevelIdx);
    recent = std::tie(level.packageIdx, level.levelIdx);
    StoreSaveData();
}

}  // namespace

bool CompletesPackage(const LevelRef& level) {
    return level.IsLastOfPackage() && !level.FindPackage()->record().isClear;
}

bool EarnsRewardOnTheWay(const LevelRef& level) {
    const Data::Package* package = level.FindPackage();
    // With levelIdx counted from 0, the levels 2, 5 and 8 earn a reward, unless one of them ends
    // the package.
    return package && !package->record().isClear && !level.IsLastOfPackage() &&
           (level.levelIdx + 1) % kLevelsPerReward == 0;
}

int PackageClearCoins(const Data::Package& package, bool isHard) {
    return std::ssize(package.levels) * (isHard ? 2 : 1);
}

ClearResult RecordPackageProgress(const LevelRef& level) {
    const Data::Package* package = level.FindPackage();
    if (!package) return {};

    // This has to be asked before the record is set to clear, since afterwards the answer would be
    // false.
    ClearResult result{.isPackageClear = CompletesPackage(level)};
    if (result.isPackageClear) {
        package->record().isClear = true;
        package->SaveContext();
        result.isGroupClear = level.IsPro() ? RecordGroupClear<ProMode::DataHelper>(package->group)
                                            : RecordGroupClear<DataHelper>(package->group);
    }
    RecordRecentLevel(level, package->isHard);
    return result;
}
