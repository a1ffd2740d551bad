#pragma once

#include "engine/draw/animator.h"
#include "engine/draw/veil.h"
#include "ui/coins/coin_counter.h"

// Celebrates a full word book, and pays its reward.
class HiddenWordsCollectAnimation final : public Component {
public:
    static constexpr int kHintReward = 5;

    void Init();
    // At the claim `onClaimed` stores that the book has been celebrated, without saving: the reward's save takes it.
    void Play(Action onClaimed, Action onCloseCallback);
    // Once for each showing.
    void OnClickClaimButton();
    void Close();

    Handle<Animator> animation;
    // The screen's own, which is brought to the front meanwhile.
    Handle<CoinCounter> coinCounter;
    // Where the coins start.
    Handle<SceneObject> dummyCoinTr;
    Handle<Veil> curtain;
    Handle<SceneObject> content, claimButton;

private:
    void OnDeactivated() override;
    void OnPauseChanged(bool) override { Settle(); }

    void GainHints();
    void Finish();
    // A claim that is cut short closes at once.
    void Settle();

    Action OnClaimed, OnClose;
    bool isProcessClaim = false;
    Sequence fading, coinFlight;
};
