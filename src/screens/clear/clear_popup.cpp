/*
 * Handles two rewards in one popup: a finished package follows the PayingClearPopup path with its
 * doubling offer, while a BONUS clear pays a fixed amount, and only after a video. Prepare picks
 * the label and the video zone for each.
 */
#include "screens/clear/clear_popup.h"

#include <fmt/format.h>

#include "data/system_config.h"
#include "modules/sound/ks_sound_helper.h"
#include "play/session/clear_record.h"

void ClearPopupHandler::Prepare(const Data::Package& package) {
    bonusChallengeNotice->Init();
    if (package.IsBeforeBonusLevel(clear.levelIdx)) bonusChallengeNotice->ShowAnimation();

    const bool isPackage = clear.type == TYPE::PACKAGE;
    // Offering 0 still resets the offer, so a doubling from an earlier opening cannot keep
    // blocking the video.
    OfferReward(isPackage ? PackageClearCoins(package, clear.isHard) : 0);
    // OfferReward has just written the doubled amount into this same label, so the bonus text has
    // to come after it.
    if (!isPackage) rewardCoinAmount->SetText(fmt::format("+{}", SystemConfig::BonusPerThreeLevelReward));
    rewardVideo->SetZoneName(isPackage ? "ClearPopup" : "ClearPopup_BonusPer3Lv");
}

void ClearPopupHandler::OnVideoWatched() {
    if (clear.type != TYPE::BONUS) return PayingClearPopup::OnVideoWatched();
    HideNotice();
    // The payout keeps isPaid false, so these coins are credited by the flight itself.
    GainRewardCoin(*claimCoinForBonusTr,
                   {.coins = SystemConfig::BonusPerThreeLevelReward, .logFrom = LOG_FROM::STAGE_CLEAR},
                   ClearOutcome::kNext);
}

void ClearPopupHandler::ProcessNext() {
    HideNotice();
    PayingClearPopup::ProcessNext();
}

void ClearPopupHandler::OnClickBonusChallengeNoticeCheck() {
    // One that is sliding away has been declined.
    if (!bonusChallengeNotice->IsOpen()) return;
    KSSoundHelper::Play(Clips::kButtonTap);
    HideNotice();
    Close(ClearOutcome::kBonus);
}

void ClearPopupHandler::HideNotice() {
    if (bonusChallengeNotice->IsOpen()) bonusChallengeNotice->StopAnimation();
}
