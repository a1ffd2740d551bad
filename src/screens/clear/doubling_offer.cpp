/*
 * Keeps a reward and its doubled state together with the two numbers on screen. Show has to run
 * first in each opening, as it clears the last doubling.
 */
#include "screens/clear/doubling_offer.h"

void DoublingOffer::Show(int coins) {
    rewardCoin = coins;
    isDoubleReward = false;
    rewardCounter->Init();
    rewardCounter->Set(rewardCoin, false);
    // With the default prefix, a reward of 30 reads "x60" here while the counter shows 30.
    doubleRewardLabel->SetText(labelPrefix + std::to_string(rewardCoin * 2));
}

void DoublingOffer::Double() {
    isDoubleReward = true;
    rewardCounter->Set(rewardCoin * 2, true);
}
