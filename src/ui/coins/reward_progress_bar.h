#pragma once

#include "ui/coins/coin_counter.h"
#include "ui/widgets/progress_bar.h"

// A bar with bonus points along it, whose coins fly to a counter as the fill passes them.
class RewardProgressBar final : public ProgressBar {
public:
    int BonusCount() const { return bonusPoints.size(); }

    // Prepares one animation, and at once marks the bonuses that it will pay in the caller's list.
    void Init(int willDestValue, int maxValue, std::vector<bool>& isBonusDone, Handle<CoinCounter> counter);
    // Credits every bonus that the fill will pass at once, each just after it is reported through OnGainItem, so that
    // the owner's record of it reaches the store with its coins (see coin_reward.h).
    Sequence AnimateGainBonus();

    // One entry a bonus: its value, its amount, where its coins start, and its marker.
    std::vector<int> bonusPoints;
    std::vector<int> bonusItemAmount;
    std::vector<Handle<SceneObject>> bonusItemObjects;
    std::vector<Handle<SceneObject>> bonusPointObjects;
    // The amount that one coin stands for.
    int itemGainAniUnit = 5;
    std::string itemGainLogStr;

    // A bonus of this amount is about to be credited with this log text: the owner stores that it is paid, without
    // saving.
    Event<int, const std::string&> OnGainItem;
    Event<const std::vector<bool>&> OnCompleteAnimation;

private:
    // The bonuses that every list has an entry for.
    size_t CheckedBonusCount() const;
    Sequence FlyBonus(size_t bonus);

    std::vector<bool> isWillGainBonus;
    std::vector<bool> isBonusDone;
    int willDestValue = 0;
    Handle<CoinCounter> counter;
};
