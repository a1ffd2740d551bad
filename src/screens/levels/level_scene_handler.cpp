/*
 * Gives the level list its normal or hard package, chosen by isHard, and adds the extras of
 * entering. The base class's OnEnterScene has to run before these, as it sets packIndex and isHard
 * and creates the tiles, the first of which the guide animates.
 */
#include "screens/levels/level_scene_handler.h"

#include "data/levels/data_container.h"
#include "data/menus/data_adapter.h"
#include "data/menus/screen_params.h"

void LevelSceneHandler::OnEnterScene(const Param& param) {
    hiddenWordsInfos->SetActive(false);
    LevelListHandler::OnEnterScene(param);
    scenery->SetBackdrop(isHard ? style::Backdrop::Dusk : style::Backdrop::Themed);

    if (!GetSaveData().isShowWhatsNewPopup) ShowWhatsNewPopup();
    const Data::Package* package = FindPackage();
    // The guide plays until the first level is cleared; a package without levels has no first tile
    // to animate.
    if (package && !package->levels.empty() && !package->levels.front().record().isClear) PlayGuideAnimation();
}

const Data::Package* LevelSceneHandler::FindPackage() const {
    return Root::Data().FindPackage(packIndex, isHard ? GameUtility::MODE::HARD_MODE : GameUtility::MODE::DEFAULT);
}

std::vector<LevelInfo> LevelSceneHandler::LevelInfos() const {
    return isHard ? DataAdapter::Data().GetHardLevelInfos(packIndex) : DataAdapter::Data().GetLevelInfos(packIndex);
}

void LevelSceneHandler::GoBack() { Scene::ChangeTo("PackageScene", PackageSceneParam{.isHard = isHard}); }

void LevelSceneHandler::ShowWhatsNewPopup() { QueueCalendarInvitation("WhatsNewPopup"); }

void LevelSceneHandler::PlayGuideAnimation() { levelWidgets.front()->AnimateJellyTween(); }
