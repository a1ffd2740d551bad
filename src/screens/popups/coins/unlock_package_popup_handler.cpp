/*
 * Sells a hard package for coins, or grants a free trial of it for a video. The package is looked
 * up again by index at each step, while the price is worked out once on opening, so the sum shown,
 * checked and charged is the same. Both successful ways save the package's record before the popup
 * closes with its outcome.
 */
#include "screens/popups/coins/unlock_package_popup_handler.h"

#include <fmt/format.h>

#include "data/economy/economy_log.h"
#include "data/economy/marrowby_custom_logger.h"
#include "data/levels/data_container.h"
#include "data/wallet/wallet.h"
#include "engine/base/strings.h"
#include "ui/director/scene.h"

namespace {

const Data::Package* FindHardPackage(int index) {
    return Root::Data().FindPackage(index, GameUtility::MODE::HARD_MODE);
}

}  // namespace

void UnlockPackagePopupHandler::OnEnterPopup(const Param& param) {
    const auto* given = param.As<UnlockPackageParam>();
    packageIdx = given ? given->packageIdx : -1;
    packageName = given ? given->packageName : "";
    VideoOfferPopup::OnEnterPopup(param);
    SetUI();
}

void UnlockPackagePopupHandler::SetUI() {
    const Data::Package* package = FindHardPackage(packageIdx);
    if (!package) WarnOfParameter();
    // A package with a reward of 12 costs 120. A missing package shows 0, but OnClickUnlock closes
    // before anything could be bought at that price.
    priceAmount = package ? UnlockPriceOf(package->reward) : 0;
    // The view's coin stands in the gap.
    desc->SetText(
        fmt::format("You need       <b>{0}</b> Coins\nto unlock <b>{1}</b> package", priceAmount, packageName));
    price->SetText(std::to_string(priceAmount));
}

void UnlockPackagePopupHandler::OnClickUnlock() {
    const Data::Package* package = FindHardPackage(packageIdx);
    if (!package) return OnClickClose();
    PlayTap();
    // Having exactly the price is enough. One coin less leads to the store, and this popup stays
    // open so that the player can try again.
    if (Wallet::GetItemCount(ItemId::kCoin) < priceAmount) {
        Scene::ShowPopup("StorePopup", {},
                         WhileAlive(*this, [this](const Param&) { coinCounter->UpdateCounter(true); }));
        return;
    }
    Pay();
    package->record().isLocked = false;
    package->SaveContext();
    coinCounter->UpdateCounter(true);
    Close(PopupOutcome::kUnlock);
}

void UnlockPackagePopupHandler::Pay() {
    // A package named "Deep Wood" is logged as UNLOCK_DEEPWOOD.
    const std::string where = "UNLOCK_" + Strings::Replace(Strings::ToUpper(packageName), " ", "");
    Wallet::Use(ItemId::kCoin, priceAmount, where);
    Wallet::Save();
    EconomyLog::SendEconomyLog(LOG_FROM::UNLOCK_PACKAGE, LOG_TYPE::CONSUMPTION, ItemId::kCoin, priceAmount);
    MarrowbyCustomLogger::InventoryLog(MarrowbyStatus::USE, where, ItemId::kCoin, priceAmount);
}

void UnlockPackagePopupHandler::OnChangeRewardVideoActiveCallback(bool isActive) {
    rewardFreeTrialButton->SetActive(isActive);
    // Moves up by 1.1 to make room for the video button, and back to 0 without it.
    unlockButtonTr->SetLocalPosition({0, isActive ? 1.1f : 0, -1});
}

// The recheck goes unused, since the popup closes.
void UnlockPackagePopupHandler::OnShowVideoSuccessCallback(Action) {
    const Data::Package* package = FindHardPackage(packageIdx);
    if (!package) return OnClickClose();
    package->record().isAllowFreeTrial = true;
    package->SaveContext();
    Close(PopupOutcome::kFreeTrial);
}
