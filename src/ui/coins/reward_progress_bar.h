#pragma once

#include "ui/widgets/progress_bar.h"

// A bar with bonus points along it, which pay out in flying coins as the fill passes them.
class RewardProgressBar final : public ProgressBar {
public:
    int BonusCount() const { return bonusPoints.size(); }

    // Prepares one animation, and at once marks the bonuses that it will pay in the caller's list.
    void Init(int willDestValue, int maxValue, std::vector<bool>& isBonusDone, SceneObject* gainToTarget);
    // Every bonus is reported through OnGainItem, also when the sequence is cut short: end it before unsubscribing.
    Sequence AnimateGainBonus();

    // One entry a bonus: its value, its amount, where its coins start, and its marker.
    std::vector<int> bonusPoints;
    std::vector<int> bonusItemAmount;
    std::vector<Handle<SceneObject>> bonusItemObjects;
    std::vector<Handle<SceneObject>> bonusPointObjects;
    // The amount that one coin stands for.
    int itemGainAniUnit = 5;
    std::string itemGainLogStr;

    // A coin other than its flight's last has landed: the owner counts its display up.
    Event<int> OnPreGainItem;
    // The last has landed: the owner credits the whole amount.
    Event<int, const std::string&> OnGainItem;
    Event<const std::vector<bool>&> OnCompleteAnimation;

private:
    // The bonuses that every list has an entry for.
    size_t CheckedBonusCount() const;
    Sequence FlyBonus(size_t bonus);

    std::vector<bool> isWillGainBonus;
    std::vector<bool> isBonusDone;
    int willDestValue = 0;
    Handle<SceneObject> gainToTarget;
};
