/*
 * Runs one round of a prize wheel, from opening to farewell. Entering resets the view and starts
 * the free spin; the stop button draws a prize and starts CoPlayRound, which brakes the wheel,
 * shows the reward, books it and fades to the closing message. isSpinStop links the two routines:
 * once set, it ends the free spin and leaves the wheel's rotation to the brake.
 */
#include "screens/daily/daily_spinner_popup_handler.h"

#include "data/economy/economy_log.h"
#include "data/economy/marrowby_custom_logger.h"
#include "data/wallet/wallet.h"
#include "engine/base/random.h"
#include "engine/draw/label.h"
#include "engine/io/prefs.h"
#include "engine/tasks/waits.h"
#include "engine/time/clock.h"
#include "modules/sound/clips.h"
#include "modules/sound/ks_sound_helper.h"
#include "platform/diagnostics/debugger.h"
#include "screens/daily/daily_offers.h"
#include "screens/daily/spinner_rules.h"

using namespace SpinnerRules;

namespace {

constexpr float kFreeSpinSpeed = 360;
constexpr float kBrakeTime = 5;
constexpr float kFadeTime = 0.3f;
constexpr int kCoinUnit = 5;
constexpr char kReason[] = "attend";

void GainItem(const Prize& prize) {
    Wallet::Gain(prize.item, prize.count, kReason);
    Wallet::Save();
    EconomyLog::SendEconomyLog(LOG_FROM::DAILY_SPIN, LOG_TYPE::SUPPLY, prize.item, prize.count);
    MarrowbyCustomLogger::InventoryLog(MarrowbyStatus::EARN, kReason, prize.item, prize.count);
}

}  // namespace

void DailySpinnerPopupHandler::OnEnterPopup(const Param& param) {
    Debugger::Assert(!param.IsNone(), "DailySpinPopup param is null");
    isSpinStop = false;
    coinCounter->Init();
    for (const auto& hidden : {rewardRoot, rewardParticle, rewardMessage}) hidden->SetActive(false);
    pin->SetActive(true);
    stopBtn->SetActive(true);

    wheel->SetLocalRotation(0);
    StartRoutine(CoSpinFreely());
    // The ring has to be filled first, since ShowLighting starts nothing on an empty one.
    spinnerLight->SetSpinnerLight();
    spinnerLight->ShowLighting();
}

void DailySpinnerPopupHandler::OnLeavePopup() {
    opening.Renew();
    // Lands the coins that are still flying.
    coinFlight.Kill();
}

Routine DailySpinnerPopupHandler::CoSpinFreely() {
    while (!isSpinStop) {
        // The wrap keeps the angle below 360 however long the player waits.
        wheel->SetLocalRotation(std::fmod(wheel->LocalRotation() + kFreeSpinSpeed * Time::Delta(), 360.f));
        co_await NextFrame{};
    }
}

void DailySpinnerPopupHandler::OnClickStop() {
    // The first tap sets the flag and goes on; a second finds it set and leaves, so one opening
    // draws one prize.
    if (std::exchange(isSpinStop, true)) return;
    PlayTap();
    StartRoutine(CoPlayRound(DrawPrize(Wallet::GetItemCount(ItemId::kCoin), Random::Range(0, 100))));
    stopBtn->SetActive(false);
}

Routine DailySpinnerPopupHandler::CoPlayRound(int prize) {
    // The lamps slow down while this tween lives, and the round goes on when it ends. Counted from
    // the tap, the reward appears after about 5.5 seconds, is booked at 6.5 and gives way to the
    // message at 9.5.
    const Tween brake = BrakeOnto(prize);
    StartRoutine(CoSlowLampsUntil(brake));
    co_await brake.Finished();
    co_await Delay(0.5f);
    ShowReward(prize);
    co_await Delay(1);
    Gain(prize);
    co_await Delay(3);
    ShowFarewell();
}

Tween DailySpinnerPopupHandler::BrakeOnto(int prize) {
    const float angle = wheel->LocalRotation();
    const int target = TargetSlot(SlotUnderPin(angle), prize);
    Console::Info("Spinner target slot: " + std::to_string(target));
    // With the wheel at 100 the pin is on slot 4. For prize 3 the search goes back over slots 1
    // and 0 to 11, whose angle is 300; the turn is then 200 + 360 = 560 and the end angle 660, the
    // same position as 300.
    const float endAngle = angle + TurnsToStop(angle, AngleOf(target));
    return Sequence(opening).Append(wheel->RotateTo(endAngle, kBrakeTime).SetEase(Ease::OutQuad));
}

Routine DailySpinnerPopupHandler::CoSlowLampsUntil(Tween brake) {
    // Grows by 0.02 every 0.1 seconds, so a brake of 5 seconds takes the chase from 0.06 to about
    // 1 second per lamp.
    for (float step = 0.06f; brake.IsAlive(); step += 0.02f) {
        spinnerLight->SetLightningSpeed(step);
        co_await Delay(0.1f);
    }
    spinnerLight->FinishAnaimation();
}

void DailySpinnerPopupHandler::ShowReward(int prize) {
    pin->SetActive(false);
    ShowOnly(rewardCoins, prize);
    rewardParticle->SetActive(true);
    rewardRoot->SetActive(true);
    rewardRoot->SetOpacity(0);

    SceneObject& reward = *rewardCoins[prize];
    reward.Find("text")->Get<Label>()->SetText(kPrizes[prize].Announcement());
    reward.SetLocalScale(0);
    KSSoundHelper::Play(Clips::kFoundHidden);
    Sequence(opening)
        .Append(rewardRoot->OpacityTo(1, kFadeTime))
        .Join(reward.ScaleTo(1.3f, kFadeTime).SetEase(Ease::OutBack));
}

void DailySpinnerPopupHandler::Gain(int prize) {
    // The day of the spin reaches the store in one save with its prize.
    const Prefs::Batch oneSave;
    DailyOffers::kLastSpin.MarkToday();
    if (kPrizes[prize].item == ItemId::kCoin)
        coinFlight =
            coinCounter->GainWithAnimation(rewardCoins[prize]->Position(), kPrizes[prize].count, kCoinUnit, kReason);
    else
        GainItem(kPrizes[prize]);
}

void DailySpinnerPopupHandler::ShowFarewell() {
    rewardParticle->SetActive(false);
    rewardMessage->SetActive(true);
    rewardMessage->SetOpacity(0);
    // The reward root stays active at opacity 0 until the next OnEnterPopup switches it off.
    Sequence(opening).Append(rewardRoot->OpacityTo(0, kFadeTime)).Join(rewardMessage->OpacityTo(1, kFadeTime));
    spinnerLight->StopLighting();
}
