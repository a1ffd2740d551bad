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

// Pays for the store's video, whichever way it is closed. Its parameter is the log text of the gain.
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

    std::string logStr;
    bool isGainProcess = false;
};
