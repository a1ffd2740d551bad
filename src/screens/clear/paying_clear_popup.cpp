#include "screens/clear/paying_clear_popup.h"

void PayingClearPopup::OfferReward(int coins) {
    offer.Show(coins);
    rewardVideo->IsAllowVideoAds = [this] { return !offer.isDoubleReward; };
    // The package is stored as cleared already: its reward is paid now, so that a kill before the tap keeps the coins.
    if (clear.type == TYPE::PACKAGE) PayReward(PackagePayout());
}

RewardPopup::Payout PayingClearPopup::PackagePayout() const {
    return {.coins = offer.rewardCoin, .isDoubled = offer.isDoubleReward, .logFrom = logFrom};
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
    Payout payout = PackagePayout();
    payout.isPaid = true;
    GainRewardCoin(*claimCoinTr, payout, ClearOutcome::kPackageClear);
}
