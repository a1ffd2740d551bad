#pragma once

#include "screens/popups/game_popup.h"
#include "ui/coins/coin_counter.h"
#include "ui/video/reward_video_handler.h"

// A popup that shows the player's coins and, for as long as it is open, offers a rewarded video.
class VideoOfferPopup : public GamePopup {
public:
    void OnEnterPopup(const Param&) override;
    void OnLeavePopup() override;

    Handle<RewardVideoHandler> rewardVideo;
    Handle<CoinCounter> coinCounter;

protected:
    VideoOfferPopup() : GamePopup(PopupOutcome::kClose) {}

    void WatchVideo();

    virtual bool IsAllowVideoAds() const { return true; }
    virtual void OnChangeRewardVideoActiveCallback(bool isActive) = 0;
    virtual void OnShowVideoSuccessCallback(Action checkVideoAdsAfterSuccess) = 0;

private:
    Subscriptions videoCallbacks;
};
