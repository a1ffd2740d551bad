/*
 * Fills the bar to a value while coins fly for the unpaid bonuses it reaches. Init chooses the
 * bonuses and AnimateGainBonus pays them, so they run in that order. Both use the bar's own copy
 * of the done flags, which is also what listeners get at the end.
 */
#include "ui/coins/reward_progress_bar.h"

#include "platform/diagnostics/debugger.h"
#include "ui/coins/coin_reward.h"
#include "ui/motion/tween_ext.h"

using SceneObjectTweenExt::TweenFadeIn, SceneObjectTweenExt::TweenFadeOut;

size_t RewardProgressBar::CheckedBonusCount() const {
    Debugger::Assert(isBonusDone.size() == bonusPoints.size(), "isBonusDone array length is wrong");
    // The shortest list sets the count, so an index below it is valid in all five: lengths 4, 4,
    // 3, 4 and 4 give 3.
    return std::min({isBonusDone.size(), bonusPoints.size(), bonusItemAmount.size(), bonusItemObjects.size(),
                     bonusPointObjects.size()});
}

void RewardProgressBar::Init(int destValue, int newMaxValue, std::vector<bool>& doneFlags, Handle<CoinCounter> to) {
    willDestValue = destValue;
    counter = to;
    isBonusDone = doneFlags;
    isWillGainBonus.assign(doneFlags.size(), false);
    SetMaxValue(newMaxValue);
    SetValue(0);

    for (size_t i = 0, count = CheckedBonusCount(); i < count; ++i) {
        // Read before the flags change, so a bonus about to be paid still shows its marker. With
        // points 10, 50 and 100, a target of 60 and the first already paid, only the 50 is chosen.
        const bool wasPaid = doneFlags[i];
        if (!wasPaid && willDestValue >= bonusPoints[i]) isWillGainBonus[i] = isBonusDone[i] = doneFlags[i] = true;
        if (!bonusPointObjects[i]) continue;
        bonusPointObjects[i]->SetActive(!wasPaid);
        if (!wasPaid) TweenFadeIn(*bonusPointObjects[i], 0.1f);
    }
}

Sequence RewardProgressBar::AnimateGainBonus() {
    const Sequence sequence = Sequence(*this).Append(To(willDestValue));
    for (size_t i = 0, count = CheckedBonusCount(); i < count; ++i) {
        if (!isWillGainBonus[i]) continue;
        // Cleared here, so that a second call without a new Init does not pay again.
        isWillGainBonus[i] = false;
        const float passedAt = RatioOf(willDestValue) * duration * RatioOf(bonusPoints[i]);
        sequence.Insert(passedAt, FlyBonus(i));
        if (bonusPointObjects[i]) sequence.Insert(passedAt + 1, TweenFadeOut(*bonusPointObjects[i], 0.5f));
    }
    return sequence.OnComplete([this] { OnCompleteAnimation.Raise(std::vector(isBonusDone)); });
}

Sequence RewardProgressBar::FlyBonus(size_t bonus) {
    const int amount = bonusItemAmount[bonus];
    if (amount <= 0) return {};
    const Placed& source = bonusItemObjects[bonus] ? *bonusItemObjects[bonus] : Object();
    OnGainItem.Raise(amount, itemGainLogStr);
    return FlyReward(
        counter,
        {.from = source.Position(), .coins = amount, .unit = itemGainAniUnit, .log = CoinLog(amount, itemGainLogStr)});
}
