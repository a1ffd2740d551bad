#pragma once

#include "screens/daily/spinner_light.h"
#include "screens/popups/game_popup.h"
#include "ui/coins/coin_counter.h"

// The prize wheel that follows the seven daily rewards. It turns until the player stops it; the prize is drawn at that
// moment, and the wheel slows down onto it. Closing before the prize is given leaves the day's spin unused.
class DailySpinnerPopupHandler final : public GamePopup {
public:
    void OnEnterPopup(const Param& param) override;
    void OnLeavePopup() override;
    void OnClickStop();
    void OnClosePopup() { OnClickClose(); }

    Handle<CoinCounter> coinCounter;
    Handle<SceneObject> wheel, pin, stopBtn;
    Handle<SpinnerLight> spinnerLight;
    Handle<SceneObject> rewardRoot, rewardParticle, rewardMessage;
    // By SpinnerRules::kPrizes, each with a label "text".
    style::ObjectList rewardCoins;

private:
    Routine CoSpinFreely();
    Routine CoPlayRound(int prize);
    Tween BrakeOnto(int prize);
    Routine CoSlowLampsUntil(Tween brake);
    void ShowReward(int prize);
    void Gain(int prize);
    void ShowFarewell();

    bool isSpinStop = false;
    // Owns the animations of one opening.
    Scope opening;
    Sequence coinFlight;
};
