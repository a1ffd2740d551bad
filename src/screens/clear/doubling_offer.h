#pragma once

#include "ui/coins/counter.h"

// A reward that is paid in any case, and twice over after a video.
struct DoublingOffer {
    void Show(int coins);
    // The counter runs up to the double.
    void Double();

    int rewardCoin = 0;
    bool isDoubleReward = false;

    Handle<Counter> rewardCounter;
    // On the video button.
    Handle<Label> doubleRewardLabel;
    const char* labelPrefix = "x";
};
