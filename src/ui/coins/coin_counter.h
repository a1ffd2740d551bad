#pragma once

#include "engine/draw/particles.h"
#include "ui/coins/counter.h"

// The coin widget. It shows the wallet's coins less those that the wallet holds already but that are still flying here.
class CoinCounter final : public Component {
public:
    // When its screen or popup opens.
    void Init();
    // After any change of the wallet.
    void UpdateCounter(bool isAnimation);

    // Coins that are about to be credited and to fly here: the number leaves them out until Land gives them back.
    void Hold(int coins) { inFlight += coins; }
    // Some of them have landed: the number counts up to them. More than is held lands no further.
    void Land(int coins);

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
    int inFlight = 0;
};

// The widget in the game's look, named "coins". With `onClick` it is a button.
CoinCounter& AddCoinCounter(SceneObject& parent, Place at = {}, Action onClick = {});
// Registers the pool's "FlyingCoinEffect".
void RegisterCoinTemplates();
