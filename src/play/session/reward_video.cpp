/*
 * Starts rewarded videos, with a guide popup before the first of each kind, and reports failed
 * ones.
 */
#include "play/session/reward_video.h"

#include "data/levels/data_container.h"
#include "ui/director/scene.h"

namespace {

// Returns a reference into the save data, so assigning to it changes the save. DOUBLE_COIN falls
// through to isFirstRewardVideo.
bool& IsFirstVideo(VideoGuideType kind) {
    Data::SaveData& save = GetSaveData();
    if (kind == VideoGuideType::HINT) return save.isFirstHintRewardVideo;
    return kind == VideoGuideType::HM_CHANCE ? save.isFirstHMChanceRewardVideo : save.isFirstRewardVideo;
}

}  // namespace

void ShowRewardVideo(RewardVideoHandler& rewardVideo, VideoGuideType kind) {
    if (!IsFirstVideo(kind)) return rewardVideo.ShowVideoAds();
    // Stored before the popup opens, so the guide counts as shown even if the player then
    // declines.
    IsFirstVideo(kind) = false;
    StoreSaveData();
    rewardVideo.ShowVideoAdsWithGuidePopup("RewardVideoGuidePopup", kind);
}

void ReportVideoFailure(RewardVideoHandler::FAIL_TYPE type) {
    using enum RewardVideoHandler::FAIL_TYPE;
    if (type == CONNECT_FAIL || type == SHOW_VIDEO_FAIL) Scene::ShowPopup("ConnectionErrorPopup");
}
