#pragma once

#include "screens/popups/coins/video_offer_popup.h"

// The store sells nothing. To a player who is nearly out of coins it offers a few for a video.
class StorePopupHandler final : public VideoOfferPopup {
public:
    void OnClickRewardVideo() { WatchVideo(); }

    // One of the two shows.
    Handle<SceneObject> rewardVideoItem, emptyNotice;

private:
    bool IsAllowVideoAds() const override;
    void OnChangeRewardVideoActiveCallback(bool isActive) override;
    void OnShowVideoSuccessCallback(Action checkVideoAdsAfterSuccess) override;
};

// Flies the coins of the store's video, which the store pays the moment the video ends, to its counter, whichever way
// it is closed. The counter shows them as they land.
class GainRewardCoinPopupHandler final : public GamePopup {
public:
    static constexpr int kReward = 25;

    void OnEnterPopup(const Param& param) override;
    void OnClickClaim();
    void OnClickClose() override { OnClickClaim(); }

    Handle<SceneObject> coinIconTr;
    Handle<CoinCounter> coinCounter;

private:
    void ProcessGainCoin();

    bool isGainProcess = false;
};
