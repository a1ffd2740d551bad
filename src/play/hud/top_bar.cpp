/*
 * Puts the bar's slide, its skin and the coin counter behind one coin display. Coin calls go
 * straight to the counter, except that a gain is announced through an event first.
 */
#include "play/hud/top_bar.h"

#include "ui/coins/coin_counter.h"

void TopBar::Init() {
    slide->SetIn();
    coinCounter->Init();
}

void TopBar::SetSkin(bool isHard) {
    // Both cases name all three sprites, so a normal level after a hard one gets its own look
    // back.
    upperUiBg->SetSprite(isHard ? "UI_bar_red" : "UI_topbar");
    pauseBtnBg->SetSprite(isHard ? "button_red" : "button_blue");
    coinCounterBg->SetSprite(isHard ? "bar_coincount_red" : "bar_coincount");
}

Sequence TopBar::SlidingInUpperUi() { return Sequence(*this).Append(slide->SlideIn()); }
Sequence TopBar::SlidingOutUpperUi() { return Sequence(*this).Append(slide->SlideOut()); }

Vec3 TopBar::CoinIconPosition() const { return coinCounter->CoinIconPosition(); }
void TopBar::UpdateCoinCounter(bool isAnimation) { coinCounter->UpdateCounter(isAnimation); }
void TopBar::WillGainCoin(int count) { coinCounter->WillGainCoin(count); }
void TopBar::ResetWillGainCoin() { coinCounter->ResetWillGainCoin(); }
void TopBar::PlayStarEffect() { coinCounter->PlayStarEffect(); }

Sequence TopBar::GainCoinWithAnimation(Vec3 from, int totalCoin, int coinUnit, std::string logStr, Action callback) {
    // Listeners and the counter are given the same total, whatever the unit in which the coins
    // fly.
    gainBegan.Raise(totalCoin);
    return coinCounter->GainWithAnimation(from, totalCoin, coinUnit, std::move(logStr), std::move(callback));
}
