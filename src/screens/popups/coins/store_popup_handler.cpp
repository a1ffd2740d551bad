#include "screens/popups/coins/store_popup_handler.h"

#include "data/wallet/wallet.h"
#include "ui/director/scene.h"

namespace {
constexpr int kOfferBelowCoins = 25;
constexpr int kCoinUnit = 5;
}  // namespace

bool StorePopupHandler::IsAllowVideoAds() const { return Wallet::GetItemCount(ItemId::kCoin) < kOfferBelowCoins; }

void StorePopupHandler::OnChangeRewardVideoActiveCallback(bool isActive) {
    rewardVideoItem->SetActive(isActive);
    emptyNotice->SetActive(!isActive);
}

void StorePopupHandler::OnShowVideoSuccessCallback(Action checkVideoAdsAfterSuccess) {
    const auto onPaid = [this, checkVideoAdsAfterSuccess](const Param&) {
        coinCounter->UpdateCounter(false);
        checkVideoAdsAfterSuccess();
    };
    Scene::ShowPopup("GainRewardCoinPopup", "REWARD_STORE", WhileAlive(*this, onPaid));
}

void GainRewardCoinPopupHandler::OnEnterPopup(const Param& param) {
    isGainProcess = false;
    logStr = param.As<std::string>() ? *param.As<std::string>() : "";
    coinCounter->Init();
}

void GainRewardCoinPopupHandler::OnClickClaim() {
    if (isGainProcess) return;
    PlayTap();
    ProcessGainCoin();
}

void GainRewardCoinPopupHandler::ProcessGainCoin() {
    isGainProcess = true;
    Sequence(*this)
        .Append(coinCounter->GainWithAnimation(coinIconTr->Position(), kReward, kCoinUnit, logStr))
        .Call([this] { Close(); });
}
