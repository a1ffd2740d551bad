/*
 * Runs the popup after a bonus challenge. Entering works out the jar's coins and whether a video
 * may double them, then plays title, prize and buttons in turn. A watched video pays its share and
 * updates the offer; going on flies the coins as the offer then stands, or just closes if the
 * challenge had been cleared before. Both paths take their figures from JarPayout, so the offer is
 * the one place that holds the amount.
 */
#include "screens/clear/clear_bonus_challenge_popup.h"

#include <fmt/format.h>

#include "data/system_config.h"
#include "engine/base/console.h"
#include "modules/sound/ks_sound_helper.h"

void ClearBonusChallengePopupHandler::OnEnterPopup(const Param& param) {
    const auto* given = param.As<ClearBonusChallengeParam>();
    // Without a parameter it counts as cleared before, which means no reward.
    const ClearBonusChallengeParam clear = given ? *given : ClearBonusChallengeParam{.isCleared = true};
    BeginOpening(clear.uiManager);

    isCleared = clear.isCleared;
    offer.Show(isCleared ? 0 : clear.coinJarCount * SystemConfig::BonusChallengeRewardUnit);
    descRoot->SetActive(!isCleared);
    // Set before the check that depends on it, and after Show, whose amount it reads: with 0 coins
    // no video is offered.
    rewardVideo->IsAllowVideoAds = [this] { return IsAllowVideoAds(); };
    rewardVideo->CheckVideoAds();
    ShowPopupAnimation();
}

RewardPopup::Payout ClearBonusChallengePopupHandler::JarPayout() const {
    return {.coins = offer.rewardCoin,
            .isDoubled = offer.isDoubleReward,
            .logFrom = LOG_FROM::CLEAR_BONUS_CHALLENGE,
            .unit = SystemConfig::BonusChallengeRewardUnit};
}

void ClearBonusChallengePopupHandler::OnLeavePopup() {
    RewardPopup::OnLeavePopup();
    Sequence(opening).Append(completedTr->ScaleTo(0, 0.3f));
}

void ClearBonusChallengePopupHandler::ShowPopupAnimation() {
    completedTr->SetLocalScale(0);
    bonusClearAnimation->SetActive(false);

    const Sequence show = Sequence(opening)
                              .Append(PopIn(*completedTr))
                              .Call([] { KSSoundHelper::Play(Clips::kLevelClearGauge); })
                              .Wait(0.7f);
    AppendPrize(show, *bonusClearAnimation);
    show.Wait(0.3f);
    AppendButtons(show, *rewardVideoButtonTr, *claimButtonTr);
}

void ClearBonusChallengePopupHandler::OnVideoWatched() {
    // Paid before Double(), while the payout still describes the jar without its doubling.
    PayVideoHalf(JarPayout());
    offer.Double();
    OnChangeRewardVideoActiveCallback(false);
}

void ClearBonusChallengePopupHandler::ProcessNext() {
    if (isCleared) {
        Close(ClearOutcome::kNext);
        return;
    }
    // The game paid the jar with the level's clear.
    Payout payout = JarPayout();
    // Not set in JarPayout, because the video's share uses that too and has not been paid at that
    // point.
    payout.isPaid = true;
    Console::Info(fmt::format("---- count & coin value : {} / {}",
                              payout.coins / payout.unit * (payout.isDoubled ? 2 : 1), payout.coins));
    GainRewardCoin(*claimCoinTr, payout, ClearOutcome::kNext);
}
