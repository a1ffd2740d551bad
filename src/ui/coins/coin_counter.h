#pragma once

#include "engine/draw/particles.h"
#include "ui/coins/counter.h"

// The coin widget. It shows the wallet's coins less those that the wallet holds already but that are still flying here,
// and counts up to the wallet as they land.
class CoinCounter final : public Component {
public:
    // When its screen or popup opens.
    void Init();
    // After any change of the wallet.
    void UpdateCounter(bool isAnimation);

    // Coins that are credited and about to fly here: the number leaves them out, from the next update on.
    void WillGainCoin(int count) { willGainCoin = std::max(willGainCoin + count, 0); }
    // The number shows the wallet as it is, from the next update on.
    void ResetWillGainCoin() { willGainCoin = 0; }
    // A share of them has landed: the number counts up by it at once. More than is awaited lands no further.
    void PreGain(int coin);

    // Credits, logs and saves coins at once, as coin_reward.h does, and flies one coin for each unit. A total below
    // one unit is not credited.
    Sequence GainWithAnimation(Vec3 from, int totalCoin, int coinUnit, std::string logStr, Action callback = {});

    void PlayStarEffect();
    void OnClickStoreButton() {}

    Vec3 CoinIconPosition() const { return coinIconTr->Position(); }
    SceneObject& CoinIconTr() const { return *coinIconTr; }

    Handle<Counter> counter;
    Handle<SceneObject> coinIconTr;
    Handle<Particles> starEffect;

private:
    // Credited, and still on their way.
    int willGainCoin = 0;
};

// The widget in the game's look, named "coins". With `onClick` it is a button.
CoinCounter& AddCoinCounter(SceneObject& parent, Place at = {}, Action onClick = {});
// Registers the pool's "FlyingCoinEffect".
void RegisterCoinTemplates();
