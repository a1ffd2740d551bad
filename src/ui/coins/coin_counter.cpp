/*
 * Shows the wallet's total less the coins still in flight: with 120 in the wallet and 20 awaited
 * it reads 100, and PreGain(5) takes it to 105.
 */
#include "ui/coins/coin_counter.h"

#include "data/wallet/wallet.h"
#include "ui/coins/coin_reward.h"

void CoinCounter::Init() {
    // Must come before the update, so that the number opens on the whole wallet.
    ResetWillGainCoin();
    counter->Init();
    if (starEffect) starEffect->Stop();
    UpdateCounter(false);
}

void CoinCounter::UpdateCounter(bool isAnimation) {
    const int total = std::max(Wallet::GetItemCount(ItemId::kCoin) - willGainCoin, 0);
    // Compared with where the number is going: it may be just passing the total on its way elsewhere.
    if (total != counter->CurrentCount() || (!isAnimation && total != counter->Value()))
        counter->Set(total, isAnimation);
}

void CoinCounter::PreGain(int coin) {
    WillGainCoin(-coin);
    UpdateCounter(true);
}

Sequence CoinCounter::GainWithAnimation(Vec3 from, int totalCoin, int coinUnit, std::string logStr, Action callback) {
    const Sequence sequence = Sequence(*this).OnComplete(std::move(callback));
    // Too small a total leaves a sequence with nothing but the callback.
    if (coinUnit <= 0 || totalCoin < coinUnit) return sequence;
    const Action log = CoinLog(totalCoin, std::move(logStr));
    // FlyReward credits the wallet while this line runs; only the flight waits for its turn in the
    // sequence.
    return sequence.Append(FlyReward(this, {.from = from, .coins = totalCoin, .unit = coinUnit, .log = log}));
}

void CoinCounter::PlayStarEffect() {
    if (starEffect && starEffect->IsActive()) starEffect->Play();
}
