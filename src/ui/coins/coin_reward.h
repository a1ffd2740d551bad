#pragma once

#include "ui/coins/coin_counter.h"

// A reward that flies to a coin counter:
//
//     Prefs::SetInt(kTakenKey, 1);
//     Sequence(*this).Append(FlyReward(counter, {.from = icon->Position(), .coins = 20, .log = [] { ... }})).Call(...);
//
// The wallet is credited as "clear", the reward logged and the wallet saved at once, when the flight is asked for, so
// that whatever the caller has stored just before, such as the mark that the reward is taken, reaches the store in
// the same save: a kill at any moment keeps both or neither. Such a mark must not save the store by itself.
//
// The counter leaves the flying coins out of its number, and every coin but the last adds its unit back as it lands;
// the last brings the counter up to the wallet and plays its stars, also when the flight is cut short or the game
// quits. Without a counter nothing flies.
struct CoinReward {
    // In the world.
    Vec3 from;
    int coins = 0;
    int unit = 5;
    // By a video: twice as many coins fly, and the reward is credited a second time as "ads".
    bool isDoubled = false;
    // Before the first coin.
    float delay = 0;
    // Needed when the counter lies on a layer below: an object of the popup, in front of which the coins fly.
    Handle<SceneObject> parent;
    // Sends the economy and inventory logs, once, with the credit.
    Action log;
    // Off for a part of a larger reward, other than the last.
    bool playsStars = true;
    // Credited already, with its logs (CreditReward), and held on the counter since (CoinCounter::WillGainCoin): the
    // flight only lands it.
    bool isPaid = false;
    // What the wallet is told the coins were earned by.
    std::string where = "clear";
};

Sequence FlyReward(Handle<CoinCounter> counter, CoinReward reward);
// The credit alone, for a flight of its own or one that comes later (isPaid): it holds the coins on its counter first
// (CoinCounter::WillGainCoin).
void CreditReward(const CoinReward& reward);

// The economy and inventory logs of coins earned for `where`.
Action CoinLog(int coins, std::string where);
