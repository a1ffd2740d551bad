/*
 * Credits a reward at once and lets the counter catch up as the coins land. The held amount is
 * shared by the landing callbacks, and whatever is left of it goes to the last one: 23 coins in
 * units of 5 fly as four, landing 5, 5, 5 and 8.
 */
#include "ui/coins/coin_reward.h"

#include "data/economy/economy_log.h"
#include "data/economy/marrowby_custom_logger.h"
#include "data/wallet/wallet.h"
#include "engine/io/prefs.h"
#include "ui/coins/coin_flight.h"

Sequence FlyReward(Handle<CoinCounter> counter, CoinReward reward) {
    if (reward.coins <= 0) return Sequence(Owner::App());

    // Several rewards may be flying to one counter, so each gives back only what it holds itself.
    const auto held = std::make_shared<int>(reward.coins * (reward.isDoubled ? 2 : 1));
    if (!reward.isPaid) {
        // Held before the credit, or an update set off by the wallet's change would show the coins
        // before they land.
        if (counter) counter->WillGainCoin(*held);
        CreditReward(reward);
    }

    const auto land = [counter, held](int coins) {
        // A doubled reward of 1 flies as two coins with 2 held: the first takes both instead of
        // its unit of 5, and the last lands 0.
        coins = std::min(coins, *held);
        *held -= coins;
        if (counter) counter->PreGain(coins);
    };
    const auto landLast = [counter, held, land, playsStars = reward.playsStars] {
        land(*held);
        if (counter && playsStars) counter->PlayStarEffect();
    };
    return FlyCoins({
        .from = reward.from,
        .target = counter ? counter->coinIconTr : nullptr,
        .parent = reward.parent,
        .count = CoinsFor(reward.coins, reward.unit) * (reward.isDoubled ? 2 : 1),
        .delay = reward.delay,
        .landed = [land, unit = reward.unit] { land(unit); },
        .arrived = landLast,
    });
}

void CreditReward(const CoinReward& reward) {
    // A gain of coins can save the store by itself, through the listeners of the wallet.
    const Prefs::Batch oneSave;
    Wallet::Gain(ItemId::kCoin, reward.coins, reward.where);
    // A separate gain, so that the second half is booked under "ads".
    if (reward.isDoubled) Wallet::Gain(ItemId::kCoin, reward.coins, "ads");
    RunGuarded([&] { CallIfSet(reward.log); });
    Wallet::Save();
}

Action CoinLog(int coins, std::string where) {
    return [coins, where = std::move(where)] {
        EconomyLog::SendEconomyLog(LOG_FROM::NONE, LOG_TYPE::SUPPLY, ItemId::kCoin, coins, where);
        MarrowbyCustomLogger::InventoryLog(MarrowbyStatus::EARN, where, ItemId::kCoin, coins);
    };
}
