#include "screens/clear/paying_clear_popup.h"

void PayingClearPopup::OfferReward(int coins) {
    offer.Show(coins);
    rewardVideo->IsAllowVideoAds = [this] { return !offer.isDoubleReward; };
}

void PayingClearPopup::OnVideoWatched() {
    if (clear.type != TYPE::PACKAGE) return;
    offer.Double();
    OnChangeRewardVideoActiveCallback(false);
}

void PayingClearPopup::ProcessNext() {
    if (clear.type == TYPE::PACKAGE)
        GainRewardCoin(*claimCoinTr, {.coins = offer.rewardCoin, .isDoubled = offer.isDoubleReward, .logFrom = logFrom},
                       ClearOutcome::kPackageClear);
    else
        Close(ClearOutcome::kNext);
}
