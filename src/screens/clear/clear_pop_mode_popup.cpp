/*
 * Sets up the reward of a cleared package or bonus level and decides where the player goes next.
 * Prepare fixes the amount and the kind of clear; the video pays that amount, while going on
 * without it closes the popup unpaid.
 */
#include "screens/clear/clear_pop_mode_popup.h"

#include "data/levels/data_container.h"
#include "data/system_config.h"

namespace PopMode {

void ClearPopModePopupHandler::Prepare(const Data::Package&) {
    const bool isPackage = clear.type == TYPE::PACKAGE;
    // Lets the first availability report of this showing through again.
    isDoneCheckRewardAvailable = false;
    // With 5 hard packages, indices 3 and 4 both count as the last case.
    clearLastCase = clear.isHard && clear.packageIdx + 2 >= std::ssize(Root::Data().hardPackages);
    rewardCoin = isPackage ? SystemConfig::PackageClearReward : SystemConfig::BonusPerThreeLevelReward;
    rewardCoinAmount->SetText(std::to_string(rewardCoin));
    rewardVideo->SetZoneName(isPackage ? "ClearPopModePopup" : "ClearPopModePopup_BonusPer3Lv");
}

void ClearPopModePopupHandler::OnChangeRewardVideoActiveCallback(bool isActive) {
    // The buttons stay put under the player's finger, whatever is reported later.
    if (!std::exchange(isDoneCheckRewardAvailable, true)) RewardPopup::OnChangeRewardVideoActiveCallback(isActive);
}

void ClearPopModePopupHandler::OnVideoWatched() {
    // A normal clear has no reward to pay.
    if (clear.type == TYPE::NORMAL) return;
    GainRewardCoin(*claimCoinForBonusTr, {.coins = rewardCoin, .logFrom = LOG_FROM::CLEAR_POPUP_MODE},
                   clear.type == TYPE::PACKAGE ? ClearOutcome::kPackageClear : ClearOutcome::kNext);
}

void ClearPopModePopupHandler::ProcessNext() {
    Close(clear.type == TYPE::PACKAGE && !clearLastCase ? ClearOutcome::kPackageClear : ClearOutcome::kNext);
}

}  // namespace PopMode
