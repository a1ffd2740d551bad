#pragma once

#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "play/hud/coin_display.h"
#include "play/hud/slide.h"

// The pause button, the level's name and the coins, along the top of every play screen.
class TopBar final : public ICoinDisplay {
public:
    // In place, and showing the wallet.
    void Init();
    void SetSkin(bool isHard);

    Sequence SlidingInUpperUi() override;
    Sequence SlidingOutUpperUi() override;
    Handle<CoinCounter> Coins() const override { return coinCounter; }
    Vec3 CoinIconPosition() const override;
    void UpdateCoinCounter(bool isAnimation) override;
    void WillGainCoin(int count) override;
    void ResetWillGainCoin() override;
    void PlayStarEffect() override;
    Sequence GainCoinWithAnimation(Vec3 from, int totalCoin, int coinUnit, std::string logStr,
                                   Action callback) override;

    // Raised with the total before coins are flown in.
    Event<int> gainBegan;

    Handle<Slide> slide;
    Handle<Label> levelInfoLabel;
    Handle<CoinCounter> coinCounter;
    Handle<Sprite> upperUiBg, pauseBtnBg, coinCounterBg;
};
