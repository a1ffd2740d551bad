/*
 * Counts coins and shows the total both as a number and as an animator state: 5 plays "5Coin", 14
 * plays "11Coin".
 */
#include "play/words/coin_jar.h"

std::string CoinJar::StateFor(int count) { return std::to_string(std::min(count, kFullCount)) + "Coin"; }

void CoinJar::Init() {
    count = 0;
    Show();
}

void CoinJar::AddCoinWithAnimation() {
    ++count;
    Show();
}

void CoinJar::Show() {
    countLabel->SetText(std::to_string(count));
    animation->Play(StateFor(count));
}
