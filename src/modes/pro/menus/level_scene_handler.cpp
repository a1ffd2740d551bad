/*
 * Fills the shared level list with the levels of one pro package and sends the player on to the
 * play screen or back to the packages.
 */
#include "modes/pro/menus/level_scene_handler.h"

#include "data/levels/data_container.h"
#include "data/menus/data_adapter.h"
#include "data/menus/screen_params.h"

using GameUtility::MODE;

void PMLevelSceneHandler::OnEnterScene(const Param& param) {
    LevelListHandler::OnEnterScene(param);
    // The daily reward is shown in both cases, but without the flag it waits for the callback of
    // the queued invitation. WhileAlive drops that callback if the scene has gone by then.
    if (GetSaveData().isShowWhatsNewPopup)
        ShowDailyRewardPopup();
    else
        QueueCalendarInvitation("WhatsNewPopup", WhileAlive(*this, [this] { ShowDailyRewardPopup(); }));
}

const Data::Package* PMLevelSceneHandler::FindPackage() const {
    return Root::Data().FindPackage(packIndex, MODE::PRO_MODE);
}

std::vector<LevelInfo> PMLevelSceneHandler::LevelInfos() const {
    return DataAdapter::Data().GetProLevelInfos(packIndex);
}

void PMLevelSceneHandler::GoBack() { Scene::ChangeTo("PMPackageScene", PackageSceneParam{.isHard = isHard}); }

void PMLevelWidget::SetUI(STATE levelState) {
    // A level that is not found leaves the tile as it is.
    if (const Data::Level* level = Root::Data().FindLevel(packIdx, idx, MODE::PRO_MODE))
        ShowLevel(*level, level->description, levelState, false);
}

void PMLevelWidget::OnClick() {
    PlayTapSound();
    Scene::ChangeTo("ProModePlayScene", DataAdapter::Data().GetPlaySceneParam(packIdx, idx, mode));
}
