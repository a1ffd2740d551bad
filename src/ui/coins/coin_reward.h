#pragma once

#include "ui/coins/coin_counter.h"

// A reward that flies to a coin counter:
//
//     Sequence(*this).Append(FlyReward(counter, {.from = icon->Position(), .coins = 20, .log = [] { ... }})).Call(...);
//
// Every coin but the last announces its unit on the counter. The last credits the reward to the wallet as "clear",
// logs it, refreshes the counter, plays its stars and saves the wallet. That happens exactly once, also when the flight
// is cut short or the game quits; without a counter it happens without the flight.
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
    // Sends the economy and inventory logs. Capture values only: the popup may be gone.
    Action log;
    // Off for a part of a larger reward, other than the last.
    bool playsStars = true;
};

Sequence FlyReward(Handle<CoinCounter> counter, CoinReward reward);
// The last coin's part alone.
void CreditReward(Handle<CoinCounter> counter, const CoinReward& reward);
