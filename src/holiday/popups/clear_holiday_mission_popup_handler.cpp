/*
 * Runs the popup that ends a mission, for a first clear, a game over and a mission that was
 * cleared before. Entering it stores the result, and IsCleared and IsFirstClear derive from it the
 * texts, the group of buttons and the use of a video. A watched video either doubles the coins of
 * a clear or closes the popup with kContinue; the buttons without a video lead to kExit.
 */
#include "holiday/popups/clear_holiday_mission_popup_handler.h"

#include <fmt/format.h>

#include "data/game_utility.h"
#include "engine/base/console.h"
#include "holiday/missions/mission_setup.h"
#include "holiday/play/in_game_ui_manager.h"
#include "modules/sound/ks_sound_helper.h"
#include "ui/coins/coin_flight.h"

namespace HolidayMode {
namespace {

constexpr float kTitleDrop = 8;
constexpr float kStepSeconds = 0.5f;

}  // namespace

void ClearHolidayMissionPopupHandler::OnEnterPopup(const Param& param) {
    const auto* given = param.As<MissionResultParam>();
    // Opened for no mission, it has nothing to pay or to continue.
    result = given ? *given : MissionResultParam{.isAlreadyClear = true};
    BeginOpening(result.uiManager ? result.uiManager->topBar : nullptr);
    offer.Show(DailyMissions::RewardForKeywordCount(result.goalCount));
    // Both uses of a video share one button handler, so the zone has to be set from the result
    // before CheckVideoAds runs below.
    rewardVideo->SetZoneName(IsCleared() ? "ClearHM_Coin" : "ClearHM_Continue");

    SetUI();
    // A mission cleared before has no video to offer. Its buttons are arranged at once without
    // one, and the ads are not checked.
    if (result.isAlreadyClear)
        OnChangeRewardVideoActiveCallback(false);
    else
        rewardVideo->CheckVideoAds();
    ShowPopupAnimation();
}

void ClearHolidayMissionPopupHandler::SetUI() {
    style::ShowTheme(GameUtility::CurrentTheme() == GameUtility::THEME::CHRISTMAS, tm_chr_Objects);
    title->SetSprite(IsCleared() ? "Completed_" : "Game Over_");
    owl->SetSprite(IsCleared() ? "art_owl_happy" : "art_owl_asleep");
    owl->Parent()->SetActive(!IsFirstClear());
    confettiEffect->SetActive(IsCleared());
    snowEffect->SetActive(!IsCleared());

    searchCountCounter->Init();
    desc->SetText(fmt::format("words out of {0}!", result.goalCount));

    // Exactly one group shows. Reaching the goal again in a cleared mission gets the game over
    // group under the "Completed_" title, because its End Game button leaves without flying any
    // coins.
    completedButtonRoot->SetActive(IsFirstClear());
    gameOverButtonRoot->SetActive(!IsFirstClear());
}

// The parts are put in their starting state before the sequence is built. The title then drops
// from 12.68 to 4.68 in 0.5 s, the summary appears until 1.0 s, the counter starts, and after a
// pause of 0.2 s the buttons fade in from 1.2 s to 1.7 s.
void ClearHolidayMissionPopupHandler::ShowPopupAnimation() {
    title->SetLocalY(kTitleY + kTitleDrop);
    descRoot->SetLocalScale({0, 0, 1});
    descRoot->SetOpacity(0);
    buttonRootTr->SetOpacity(0);
    if (IsFirstClear() && result.uiManager) result.uiManager->giftBox->PlayOpenGiftBoxAnimation();

    const Sequence show = Sequence(opening)
                              .Append(title->LocalMoveYTo(kTitleY, kStepSeconds).SetEase(Ease::OutBack))
                              .Append(descRoot->OpacityTo(1, kStepSeconds))
                              .Join(descRoot->ScaleTo(1, kStepSeconds).SetEase(Ease::OutBack))
                              .Call([this] { searchCountCounter->Set(result.searchCount, true); })
                              .Wait(0.2f)
                              .Append(buttonRootTr->OpacityTo(1, kStepSeconds));
    AppendButtons(show, VideoButton(), OtherButton());
}

// This can be called again while the popup is open, so it tests the offer as well: once the coins
// are doubled, an available ad does not bring the video button back.
void ClearHolidayMissionPopupHandler::OnChangeRewardVideoActiveCallback(bool isActive) {
    ArrangeButtons(VideoButton(), OtherButton(), isActive && !result.isAlreadyClear && !offer.isDoubleReward);
}

void ClearHolidayMissionPopupHandler::OnVideoWatched() {
    if (IsCleared()) {
        // The payout is built before Double, since MissionPayout reads isDoubleReward and would
        // otherwise describe the offer as already doubled.
        PayVideoHalf(MissionPayout());
        offer.Double();
    } else
        Close(MissionOutcome::kContinue);
}

void ClearHolidayMissionPopupHandler::ProcessNext() {
    // This count goes to the log only; the flight gets its numbers from the payout.
    const int flying = CoinsFor(offer.rewardCoin, Payout{}.unit) * (offer.isDoubleReward ? 2 : 1);
    Console::Info(fmt::format("---- count & coin value : {} / {}", flying, offer.rewardCoin));
    // The game paid a first clear with the won mission.
    Payout payout = MissionPayout();
    payout.isPaid = true;
    GainRewardCoin(*claimCoinTr, payout, MissionOutcome::kExit);
}

RewardPopup::Payout ClearHolidayMissionPopupHandler::MissionPayout() const {
    return {.coins = offer.rewardCoin, .isDoubled = offer.isDoubleReward, .logFrom = LOG_FROM::CLEAR_BONUS_CHALLENGE};
}

void ClearHolidayMissionPopupHandler::OnClickRewardContinue() {
    KSSoundHelper::Play(Clips::kButtonTap);
    rewardVideo->ShowVideoAds();
}

void ClearHolidayMissionPopupHandler::OnClickEndGame() {
    KSSoundHelper::Play(Clips::kButtonTap);
    Close(MissionOutcome::kExit);
}

void ClearHolidayMissionPopupHandler::OnEscape() {
    if (IsFirstClear())
        OnClickNext();
    else
        OnClickEndGame();
}

}  // namespace HolidayMode
