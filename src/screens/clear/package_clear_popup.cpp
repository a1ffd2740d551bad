/*
 * Runs one opening of a package's clear popup: it reads the parameter, finds the package, lets the
 * subclass prepare the reward, checks for a video and then plays the show. The clear's type steers
 * the rest: NORMAL brings the plain button, BONUS the reward buttons after the bar has shrunk
 * away, and PACKAGE the medal in place of title and bar. The animations belong to `opening`, which
 * is renewed on entering and on leaving.
 */
#include "screens/clear/package_clear_popup.h"

#include "ads/promotion/cross_promotion_manager.h"
#include "data/game_utility.h"
#include "modules/sound/ks_sound_helper.h"
#include "platform/diagnostics/debugger.h"
#include "screens/packages/package_widget.h"
#include "ui/motion/tween_ext.h"

void PackageClearPopup::OnEnterPopup(const Param& param) {
    const auto* given = param.As<ClearPopupParam>();
    // A missing or different parameter gives index -1 in place of a null pointer, and the opening
    // goes on.
    clear = given ? *given : ClearPopupParam{.packageIdx = -1};
    // This subscribes to the video's reports, so it has to come before the check below can raise
    // one.
    BeginOpening(clear.uiManager);

    const Data::Package* package = FindPackage();
    progressBar->SetActive(package);
    if (package) {
        ShowPackage(*package);
        Prepare(*package);
    } else {
        Debugger::Error("{} was opened for no package", ObjectName());
        // No reward was prepared, so the type falls back to the one that shows the plain button
        // and skips the video check.
        clear.type = TYPE::NORMAL;
    }

    SetTheme(GameUtility::CurrentTheme());
    // The check comes before the animation because AppendButtons looks at whether the video button
    // is active while it builds the timeline.
    if (clear.type != TYPE::NORMAL) rewardVideo->CheckVideoAds();
    ShowPopupAnimation();
    CrossPromotionManager::ShowIfPresent(PromotionZone(), CP_Mode::LINEUP);
}

void PackageClearPopup::OnLeavePopup() {
    CrossPromotionManager::HideIfShown();
    // The base renews `opening`, which drops the show. The closing animation has to be started
    // after that, or it would be dropped too.
    RewardPopup::OnLeavePopup();
    HidePopupAnimation();
}

const Data::Package* PackageClearPopup::FindPackage() const {
    using GameUtility::MODE;
    return Root::Data().FindPackage(clear.packageIdx, clear.isHard ? MODE::HARD_MODE : MODE::DEFAULT);
}

std::string PackageClearPopup::MedalName(const Data::Package& package) const {
    return PictureName("package", package.name);
}

void PackageClearPopup::SetTheme(GameUtility::THEME theme) {
    style::ShowTheme(theme == GameUtility::THEME::CHRISTMAS, tm_chr_Objects);
    if (clear.type != TYPE::NORMAL) tm_chr_Objects.front()->SetActive(false);
}

void PackageClearPopup::ShowPackage(const Data::Package& package) {
    progressBar->SetLabelPrefix(package.display);
    progressBar->SetMaxValue(std::ssize(package.levels));
    // The index counts from 0, so it equals the number of levels before this one. For the fifth of
    // ten levels the bar starts at 4 of 10, and the show fills it to 5.
    progressBar->SetValue(clear.levelIdx);
    progressMedalCore->SetSprite(MedalName(package));
    medalCore->SetSprite(MedalName(package));
    packageNameLabel->SetText(package.display);
}

void PackageClearPopup::ShowPopupAnimation() {
    completedTr->SetLocalScale(0);
    // An earlier opening may have shrunk the bar to nothing, as happens for PACKAGE and BONUS.
    progressBar->SetLocalScale(1);
    progressMedalCoreParticle->SetActive(false);
    pkgClearAnimation->SetActive(false);
    for (const auto& light : {shine, blurImage}) {
        light->SetActive(clear.type == TYPE::PACKAGE);
        light->SetLocalScale(0);
        light->SetAlpha(0);
    }
    nextStageRoot->SetActive(clear.type == TYPE::NORMAL);
    nextWithBonusRoot->SetActive(clear.type != TYPE::NORMAL);
    for (const auto& button : {rewardVideoButtonTr, claimButtonTr}) button->SetLocalScale(1);
    // For a package the parent stays at full size, since AppendButtons pops in the two buttons one
    // after the other. Otherwise it starts at zero and pops in as a whole.
    buttonTr->SetLocalScale(clear.type == TYPE::PACKAGE ? 1 : 0);

    const Sequence show = Sequence(opening)
                              .Append(PopIn(*completedTr))
                              .Join(SceneObjectTweenExt::TweenFadeIn(*progressBar, 1))
                              .Call([this] {
                                  progressMedalCoreParticle->SetActive(true);
                                  KSSoundHelper::Play(Clips::kLevelClearGauge);
                              })
                              .Join(progressBar->To(clear.levelIdx + 1));
    if (clear.type == TYPE::PACKAGE) {
        AppendMedal(show);
        AppendButtons(show, *rewardVideoButtonTr, *claimButtonTr);
        return;
    }
    if (clear.type == TYPE::BONUS) show.Wait(0.2f).Append(progressBar->ScaleTo(0, 0.3f));
    show.Append(PopIn(*buttonTr));
}

void PackageClearPopup::AppendMedal(const Sequence& show) {
    show.Wait(0.7f)
        .Call([this] { progressMedalCoreParticle->SetActive(false); })
        .Join(completedTr->ScaleTo(0, 0.3f))
        .Join(progressBar->ScaleTo(0, 0.3f));
    AppendPrize(show, *pkgClearAnimation);
    // The lights rise from the zero scale and alpha set in ShowPopupAnimation, once the medal has
    // finished spinning.
    show.Join(shine->ScaleTo(1, 0.2f))
        .Join(shine->FadeTo(1, 0.2f))
        .Join(blurImage->ScaleTo(1, 0.2f))
        .Join(blurImage->FadeTo(0.5f, 0.2f))
        .Wait(0.3f);
}

void PackageClearPopup::HidePopupAnimation() {
    Sequence(opening).Append(completedTr->ScaleTo(0, 0.3f)).Append(buttonTr->ScaleTo(0, 0.3f));
}
