#pragma once

#include "engine/draw/sprite.h"
#include "holiday/play/mission_params.h"
#include "screens/clear/doubling_offer.h"
#include "screens/clear/reward_popup.h"
#include "style/theme.h"
#include "ui/coins/counter.h"

namespace HolidayMode {

// "ClearHolidayMissionPopup". A first clear flies the coins that the game paid with the won mission, twice over for a
// video; after a game over a video buys another try.
class ClearHolidayMissionPopupHandler final : public RewardPopup {
public:
    static constexpr float kTitleY = 4.68f;

    void OnEnterPopup(const Param& param) override;
    void OnEscape() override;

    void OnClickRewardContinue();
    void OnClickEndGame();

    Handle<Sprite> title;
    // Stands where a first clear has its gift.
    Handle<Sprite> owl;
    Handle<SceneObject> descRoot;
    Handle<Counter> searchCountCounter;
    Handle<Label> desc;
    Handle<SceneObject> buttonRootTr, gameOverButtonRoot, completedButtonRoot;
    Handle<SceneObject> rewardContinueButton, endGameButtonTr;
    Handle<SceneObject> confettiEffect, snowEffect;
    DoublingOffer offer;
    Handle<SceneObject> claimCoinTr;
    style::ObjectList tm_chr_Objects;

private:
    bool IsCleared() const { return result.searchCount >= result.goalCount; }
    bool IsFirstClear() const { return IsCleared() && !result.isAlreadyClear; }
    // Of the group of buttons that is shown.
    SceneObject& VideoButton() const { return IsFirstClear() ? *rewardVideoButtonTr : *rewardContinueButton; }
    SceneObject& OtherButton() const { return IsFirstClear() ? *claimButtonTr : *endGameButtonTr; }

    void SetUI();
    void ShowPopupAnimation();
    // What a first clear pays, as the offer stands.
    Payout MissionPayout() const;

    void OnChangeRewardVideoActiveCallback(bool isActive) override;
    void OnVideoWatched() override;
    void ProcessNext() override;

    MissionResultParam result;
};

}  // namespace HolidayMode
