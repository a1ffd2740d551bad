/*
 * Adds a hard page to the common list screen; its arrows, its guide button and the dragging
 * between pages work only while SystemConfig reports it unlocked.
 */
#include "screens/packages/package_scene_handler.h"

#include "data/menus/data_helper.h"
#include "data/system_config.h"

void PackageSceneHandler::OnEnterScene(const Param& param) {
    // Runs before the base call, which reads the lock states of the hard packages as it builds the
    // cards.
    UnlockFirstHardPackage();
    hiddenWordsInfos->SetActive(false);
    PackageListHandler::OnEnterScene(param);
    SetButton(currentPageIndex);

    const bool hasHardPage = SystemConfig::IsUnlockExtreme();
    hardModeGuideButton->SetActive(hasHardPage);
    scrollArea->allowsDrag = hasHardPage;
}

void PackageSceneHandler::OnChangedPage(UIScrollPage& pager, SceneObject& page, int pageIndex) {
    PackageListHandler::OnChangedPage(pager, page, pageIndex);
    SetButton(pageIndex);
    // Stops the earlier slide, so that two quick page turns do not move the button both ways at
    // once.
    guideSlide.Kill();
    guideSlide = hardModeGuideButton->LocalMoveXTo(pageIndex == 0 ? 0 : 4, 0.7f);
}

bool PackageSceneHandler::IsFirstPackageAtGroup(const std::string& groupName, const std::string& packageName) const {
    return DataHelper::IsFirstPackageAtGroup(groupName, packageName);
}

void PackageSceneHandler::SetButton(int pageIndex) {
    const bool hasHardPage = SystemConfig::IsUnlockExtreme();
    nextPageButton->SetActive(hasHardPage && pageIndex == 0);
    prevPageButton->SetActive(hasHardPage && pageIndex != 0);
}
