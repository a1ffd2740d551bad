#pragma once

#include "engine/draw/particles.h"
#include "ui/coins/counter.h"

// The coin widget. It shows the wallet's coins plus those that were announced by landing but are not credited yet.
class CoinCounter final : public Component {
public:
    // When its screen or popup opens.
    void Init();
    // After any change of the wallet.
    void UpdateCounter(bool isAnimation);

    // Announces coins; they show with the next update. PreGain updates at once.
    void WillGainCoin(int count) { willGainCoin = std::max(willGainCoin + count, 0); }
    void ResetWillGainCoin() { willGainCoin = 0; }
    void PreGain(int coin);

    // Credits, logs and saves coins.
    void Gain(int coin, const std::string& logStr);
    // The same after a flight of one coin for each unit, with the guarantee of coin_reward.h. A total below one unit
    // is not credited.
    Sequence GainWithAnimation(Vec3 from, int totalCoin, int coinUnit, std::string logStr, Action callback = {});

    void PlayStarEffect();
    void OnClickStoreButton() {}

    Vec3 CoinIconPosition() const { return coinIconTr->Position(); }
    SceneObject& CoinIconTr() const { return *coinIconTr; }

    Handle<Counter> counter;
    Handle<SceneObject> coinIconTr;
    Handle<Particles> starEffect;

private:
    int willGainCoin = 0;
};

// The widget in the game's look, named "coins". With `onClick` it is a button.
CoinCounter& AddCoinCounter(SceneObject& parent, Place at = {}, Action onClick = {});
// Registers the pool's "FlyingCoinEffect".
void RegisterCoinTemplates();
