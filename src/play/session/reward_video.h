// What all who offer a rewarded video do alike.
#pragma once

#include "play/session/popup_params.h"
#include "ui/video/reward_video_handler.h"

// The player's first video of each kind is explained by the guide popup.
void ShowRewardVideo(RewardVideoHandler& rewardVideo, VideoGuideType kind);
// Tells the player of a failure, unless there was no video or they declined it.
void ReportVideoFailure(RewardVideoHandler::FAIL_TYPE type);
