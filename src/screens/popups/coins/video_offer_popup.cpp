/*
 * Ties a popup to its video handler from opening until leaving.
 */
#include "screens/popups/coins/video_offer_popup.h"

#include "play/session/reward_video.h"

void VideoOfferPopup::OnEnterPopup(const Param&) {
    videoCallbacks += rewardVideo->OnChangeActiveCallback.Subscribe(
        [this](bool isActive) { OnChangeRewardVideoActiveCallback(isActive); });
    videoCallbacks += rewardVideo->OnShowVideoSuccessCallback.Subscribe(
        [this](Action recheck) { OnShowVideoSuccessCallback(std::move(recheck)); });
    videoCallbacks += rewardVideo->OnShowVideoFailCallback.Subscribe(ReportVideoFailure);
    rewardVideo->IsAllowVideoAds = [this] { return IsAllowVideoAds(); };
    // Comes after the subscriptions and the condition, so that the first check can use the popup's
    // own rule and report back to it.
    rewardVideo->CheckVideoAds();
    coinCounter->Init();
}

void VideoOfferPopup::OnLeavePopup() {
    videoCallbacks.Clear();
    // The condition captures this popup, so it must not stay behind in the handler.
    rewardVideo->IsAllowVideoAds = nullptr;
}

void VideoOfferPopup::WatchVideo() {
    PlayTap();
    rewardVideo->ShowVideoAds();
}
