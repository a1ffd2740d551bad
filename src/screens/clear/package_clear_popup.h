#pragma once

#include "data/levels/level_data.h"
#include "engine/draw/animator.h"
#include "screens/clear/reward_popup.h"
#include "style/theme.h"
#include "ui/widgets/progress_bar.h"

// Base of the clear popups of a package's levels, entered with a ClearPopupParam: the package's progress fills up, and
// after its last level a medal takes the board's place.
class PackageClearPopup : public RewardPopup {
public:
    using TYPE = ClearType;

    void OnEnterPopup(const Param& param) final;
    void OnLeavePopup() override;

    Handle<SceneObject> completedTr, buttonTr;
    // The plain button, and the video and claim buttons that replace it when there is a reward.
    Handle<SceneObject> nextStageRoot, nextWithBonusRoot;
    // Where the reward's coins start.
    Handle<SceneObject> claimCoinForBonusTr;
    // On the video button.
    Handle<Label> rewardCoinAmount;

    Handle<Sprite> shine, blurImage;
    Handle<Animator> pkgClearAnimation;
    Handle<Label> packageNameLabel;
    Handle<Sprite> medalCore;

    Handle<MaskProgressBar> progressBar;
    Handle<Sprite> progressMedalCore;
    Handle<SceneObject> progressMedalCoreParticle;
    // The first belongs to the plain button.
    style::ObjectList tm_chr_Objects;

protected:
    virtual const Data::Package* FindPackage() const;
    virtual std::string MedalName(const Data::Package& package) const;
    virtual std::string PromotionZone() const { return ObjectName(); }
    // The parameter has been read. Sets the reward and the video's zone; the video is checked afterwards.
    virtual void Prepare(const Data::Package& package) = 0;

    // NORMAL when the popup was opened for no package.
    ClearPopupParam clear;

private:
    void SetTheme(GameUtility::THEME theme);
    void ShowPackage(const Data::Package& package);
    void ShowPopupAnimation();
    void AppendMedal(const Sequence& show);
    void HidePopupAnimation();
};
