#pragma once

#include "engine/draw/animator.h"
#include "screens/clear/doubling_offer.h"
#include "screens/clear/reward_popup.h"

// "ClearBonusChallengePopup", entered with a ClearBonusChallengeParam. A first clear flies the level's coin
// jar, which the game paid with the clear.
class ClearBonusChallengePopupHandler final : public RewardPopup {
public:
    void OnEnterPopup(const Param& param) override;
    void OnLeavePopup() override;

    Handle<SceneObject> completedTr;
    // Where the reward's coins start.
    Handle<SceneObject> claimCoinTr;
    Handle<Animator> bonusClearAnimation;
    // Tells the reward, and is hidden when there is none.
    Handle<SceneObject> descRoot;
    DoublingOffer offer;

private:
    bool IsAllowVideoAds() const { return offer.rewardCoin > 0 && !offer.isDoubleReward; }
    void ShowPopupAnimation();
    // What the jar pays, as the offer stands.
    Payout JarPayout() const;
    void OnVideoWatched() override;
    void ProcessNext() override;

    bool isCleared = false;
};

void BuildClearBonusChallengePopup();
