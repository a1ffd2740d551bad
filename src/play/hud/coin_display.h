#pragma once

#include "engine/scene/scene_object.h"

class CoinCounter;

// What the clear popups pay into, whichever mode opened them.
class ICoinDisplay : public Component {
public:
    virtual Sequence SlidingInUpperUi() = 0;
    virtual Sequence SlidingOutUpperUi() = 0;
    virtual Handle<CoinCounter> Coins() const = 0;
    virtual Vec3 CoinIconPosition() const = 0;

    // Shows the wallet's coins less those still flying.
    virtual void UpdateCoinCounter(bool isAnimation) = 0;
    virtual void WillGainCoin(int count) = 0;
    virtual void ResetWillGainCoin() = 0;
    virtual void PlayStarEffect() = 0;
    // Credits the total at once and flies a coin for every unit.
    virtual Sequence GainCoinWithAnimation(Vec3 from, int totalCoin, int coinUnit, std::string logStr,
                                           Action callback) = 0;
};
