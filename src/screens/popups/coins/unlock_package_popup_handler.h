#pragma once

#include "engine/draw/label.h"
#include "screens/popups/coins/video_offer_popup.h"

constexpr int UnlockPriceOf(int packageReward) { return packageReward * 10; }

struct UnlockPackageParam {
    // Among the hard packages.
    int packageIdx = 0;
    std::string packageName;
};

// Unlocks an extreme package for coins, or allows one try of it for a video. Closes with PopupOutcome::kUnlock,
// kFreeTrial or kClose.
class UnlockPackagePopupHandler final : public VideoOfferPopup {
public:
    void OnEnterPopup(const Param& param) override;
    void OnClickUnlock();
    void OnClickFreeTrial() { WatchVideo(); }

    Handle<SceneObject> rewardFreeTrialButton, unlockButtonTr;
    Handle<Label> desc, price;

private:
    void SetUI();
    void Pay();
    void OnChangeRewardVideoActiveCallback(bool isActive) override;
    void OnShowVideoSuccessCallback(Action) override;

    int packageIdx = -1;
    std::string packageName;
    int priceAmount = 0;
};
