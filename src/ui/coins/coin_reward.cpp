#include "ui/coins/coin_reward.h"

#include "data/wallet/wallet.h"
#include "ui/coins/coin_flight.h"

Sequence FlyReward(Handle<CoinCounter> counter, CoinReward reward) {
    if (reward.coins <= 0) return Sequence(Owner::App());

    // Several rewards may be flying to one counter, so each takes back only what it announced itself.
    const auto announced = std::make_shared<int>(0);
    const auto announce = [counter, announced, unit = reward.unit] {
        *announced += unit;
        if (counter) counter->PreGain(unit);
    };
    const auto credit = [counter, announced, reward] {
        if (counter) counter->WillGainCoin(-*announced);
        CreditReward(counter, reward);
    };
    return FlyCoins({
        .from = reward.from,
        .target = counter ? counter->coinIconTr : nullptr,
        .parent = reward.parent,
        .count = CoinsFor(reward.coins, reward.unit) * (reward.isDoubled ? 2 : 1),
        .delay = reward.delay,
        .announce = announce,
        .credit = credit,
    });
}

void CreditReward(Handle<CoinCounter> counter, const CoinReward& reward) {
    Wallet::Gain(ItemId::kCoin, reward.coins, "clear");
    if (reward.isDoubled) Wallet::Gain(ItemId::kCoin, reward.coins, "ads");
    RunGuarded([&] { CallIfSet(reward.log); });
    if (counter) {
        counter->UpdateCounter(true);
        if (reward.playsStars) counter->PlayStarEffect();
    }
    Wallet::Save();
}
