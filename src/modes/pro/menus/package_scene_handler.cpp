/*
 * Connects the shared package list to the pro packages and puts the celebrations of the screen in
 * order. A full word book comes first, then a cleared group, then the daily reward, each started
 * by the end of the one before. Without a full book the base class takes over as usual.
 */
#include "modes/pro/menus/package_scene_handler.h"

#include "data/game_utility.h"
#include "data/levels/data_container.h"
#include "data/menus/data_helper.h"
#include "data/system_config.h"

namespace ProMode {

void PMPackageSceneHandler::OnEnterScene(const Param& param) {
    // Kept as a copy for OnDidEnterScene, which runs later, while the saved flag is cleared during
    // the celebration.
    isHWCollectComplete = GetSaveData().isCompleteCollectHiddenWords;
    PackageListHandler::OnEnterScene(param);
    // After a group clear the reward waits for OnGroupCelebrated, so it does not cover the
    // animation.
    if (!isGroupClear) ShowDailyRewardPopup();
}

void PMPackageSceneHandler::OnDidEnterScene() {
    if (!isHWCollectComplete) return PackageListHandler::OnDidEnterScene();
    const auto celebrated = [] {
        GetSaveData().isCompleteCollectHiddenWords = false;
        GameUtility::CreateNewHiddenWordsBook(true);
    };
    hiddenWordsCollect->Play(celebrated, [this] { OnBookCelebrated(); });
}

void PMPackageSceneHandler::OnBookCelebrated() {
    if (progressBar->Value() >= SystemConfig::MaxHiddenWordCount) progressBar->To(0);
    // The base class's OnDidEnterScene was skipped for the book, so the group's celebration has to
    // be started here.
    if (isGroupClear) AnimateGroupClearAnimation(true);
}

bool PMPackageSceneHandler::IsFirstPackageAtGroup(const std::string& groupName, const std::string& packageName) const {
    return DataHelper::IsFirstPackageAtGroup(groupName, packageName);
}

const std::vector<Data::Package>& PMPackageScenePage::GetPackages() const { return Root::Data().proPackages; }

const Data::GroupInfo& PMPackageScenePage::Groups() const { return Root::Data().proGroupInfo; }

std::vector<PackageInfo> PMPackageScenePage::PackageInfosOf(const std::string& groupName) const {
    return DataHelper::GetPackageInfos(groupName);
}

bool PMPackageScenePage::IsClearGroup(const std::string& groupName) const {
    return DataHelper::IsClearGroup(groupName);
}

void PMPackageWidget::GoToLevelScene(bool isHard, int packIdx) const {
    Scene::ChangeTo("PMLevelScene", LevelSceneParam{isHard, packIdx});
}

}  // namespace ProMode
