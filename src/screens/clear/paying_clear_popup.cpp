#include "screens/clear/paying_clear_popup.h"

void PayingClearPopup::OfferReward(int coins) {
    offer.Show(coins);
    rewardVideo->IsAllowVideoAds = [this] { return !offer.isDoubleReward; };
}

RewardPopup::Payout PayingClearPopup::PackagePayout() const {
    return {.coins = offer.rewardCoin, .isDoubled = offer.isDoubleReward, .isPaid = true};
}

void PayingClearPopup::OnVideoWatched() {
    if (clear.type != TYPE::PACKAGE) return;
    PayVideoHalf(PackagePayout());
    offer.Double();
    OnChangeRewardVideoActiveCallback(false);
}

void PayingClearPopup::ProcessNext() {
    if (clear.type != TYPE::PACKAGE) {
        Close(ClearOutcome::kNext);
        return;
    }
    // The game paid the package's reward with its clear, and a video's half as it ended.
    GainRewardCoin(*claimCoinTr, PackagePayout(), ClearOutcome::kPackageClear);
}
