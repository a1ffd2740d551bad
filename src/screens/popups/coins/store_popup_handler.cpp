/*
 * Offers a rewarded video to a player short of coins and shows the coins arriving. When the video
 * ends, the store credits the wallet first, then opens the second popup, which only animates the
 * sum. Once that is done, control comes back here to refresh the counter and check the offer
 * again.
 */
#include "screens/popups/coins/store_popup_handler.h"

#include "data/wallet/wallet.h"
#include "ui/coins/coin_reward.h"
#include "ui/director/scene.h"

namespace {
constexpr int kOfferBelowCoins = 25;
constexpr int kCoinUnit = 5;
}  // namespace

// With 24 coins the offer stands, with 25 it does not, so one reward paid into an empty wallet
// already ends it.
bool StorePopupHandler::IsAllowVideoAds() const { return Wallet::GetItemCount(ItemId::kCoin) < kOfferBelowCoins; }

void StorePopupHandler::OnChangeRewardVideoActiveCallback(bool isActive) {
    rewardVideoItem->SetActive(isActive);
    emptyNotice->SetActive(!isActive);
}

void StorePopupHandler::OnShowVideoSuccessCallback(Action checkVideoAdsAfterSuccess) {
    // The video has earned the coins: they are paid now, and the popup only flies them to its counter.
    const int coins = GainRewardCoinPopupHandler::kReward;
    CreditReward({.coins = coins, .log = CoinLog(coins, "REWARD_STORE")});
    const auto onFlown = [this, checkVideoAdsAfterSuccess](const Param&) {
        coinCounter->UpdateCounter(false);
        checkVideoAdsAfterSuccess();
    };
    Scene::ShowPopup("GainRewardCoinPopup", {}, WhileAlive(*this, onFlown));
}

void GainRewardCoinPopupHandler::OnEnterPopup(const Param&) {
    isGainProcess = false;
    coinCounter->Init();
    // The wallet already holds the reward here, so the counter is told of the coins in flight
    // before its update.
    coinCounter->WillGainCoin(kReward);
    coinCounter->UpdateCounter(false);
}

void GainRewardCoinPopupHandler::OnClickClaim() {
    // The close button and the back key land here too, and a second tap must not start a second
    // flight.
    if (isGainProcess) return;
    PlayTap();
    ProcessGainCoin();
}

void GainRewardCoinPopupHandler::ProcessGainCoin() {
    isGainProcess = true;
    Sequence(*this)
        .Append(FlyReward(coinCounter,
                          {.from = coinIconTr->Position(), .coins = kReward, .unit = kCoinUnit, .isPaid = true}))
        .Call([this] { Close(); });
}
