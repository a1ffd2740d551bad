/*
 * Provides what the level-ending popups share: hearing the video's reports, arranging and popping
 * in the buttons, and flying the coins before closing. `opening` owns the subscriptions and
 * animations, so renewing it on leaving silences both. GainRewardCoin sets isClaimProcess, which
 * turns away further clicks until BeginOpening clears it for the next opening.
 */
#include "screens/clear/reward_popup.h"

#include "modules/sound/ks_sound_helper.h"
#include "play/hud/clear_reward.h"
#include "play/session/reward_video.h"
#include "ui/coins/coin_reward.h"

void RewardPopup::BeginOpening(Handle<ICoinDisplay> coinDisplay) {
    // Renewing comes before subscribing; otherwise a second opening would hear each report twice.
    opening.Renew();
    uiManager = coinDisplay;
    isClaimProcess = false;

    rewardVideo->OnChangeActiveCallback.Subscribe(
        opening, [this](bool isActive) { OnChangeRewardVideoActiveCallback(isActive); });
    rewardVideo->OnShowVideoSuccessCallback.Subscribe(opening, [this](const Action&) { OnVideoWatched(); });
    rewardVideo->OnShowVideoFailCallback.Subscribe(opening, ReportVideoFailure);
}

void RewardPopup::OnLeavePopup() { opening.Renew(); }

void RewardPopup::OnClickNext() {
    // Escape arrives here as well. A second tap during the flight would start another payout.
    if (isClaimProcess) return;
    KSSoundHelper::Play(Clips::kButtonTap);
    ProcessNext();
}

void RewardPopup::OnClickRewardVideo() {
    if (isClaimProcess) return;
    KSSoundHelper::Play(Clips::kButtonTap);
    ShowRewardVideo(*rewardVideo, VideoGuideType::DOUBLE_COIN);
}

void RewardPopup::OnChangeRewardVideoActiveCallback(bool isActive) {
    ArrangeButtons(*rewardVideoButtonTr, *claimButtonTr, isActive);
}

void RewardPopup::ArrangeButtons(SceneObject& videoButton, SceneObject& otherButton, bool offersVideo) {
    videoButton.SetActive(offersVideo);
    otherButton.SetLocalPosition({0, offersVideo ? -1.1f : 0, -1});
}

void RewardPopup::AppendButtons(const Sequence& timeline, SceneObject& videoButton, SceneObject& otherButton) {
    // A video that becomes available later finds its button at full size.
    videoButton.SetLocalScale(videoButton.IsActiveSelf() ? 0 : 1);
    otherButton.SetLocalScale(0);
    // The choice is made while the timeline is built, not when it plays. With a video the other
    // button starts 1.3 seconds after it, 0.3 for the pop and 1 of waiting; without one it comes
    // at once.
    if (videoButton.IsActiveSelf()) timeline.Append(PopIn(videoButton)).Wait(1);
    timeline.Append(PopIn(otherButton));
}

void RewardPopup::AppendPrize(const Sequence& timeline, Animator& prize) {
    // The prize is activated before it is played because AnimatePrize leaves it inactive. The wait
    // equals the length of "appear", so the two have to change together.
    timeline
        .Call([&prize] {
            KSSoundHelper::Play(Clips::kPackageClear);
            prize.SetActive(true);
            prize.Play("appear");
        })
        .Wait(1.3f)
        .Call([] { KSSoundHelper::Play(Clips::kPackageClear2); });
}

// The leading colons reach the free function that this method's name hides. It gets the single
// amount: for 30 doubled to 60, the half still owed is 30.
void RewardPopup::PayVideoHalf(const Payout& payout) { ::PayVideoHalf(uiManager, payout.coins); }

void RewardPopup::GainRewardCoin(SceneObject& coinTr, Payout payout, std::string outcome) {
    isClaimProcess = true;
    // A video that is still loading or playing comes too late: however it ends, it neither pays nor shows anything,
    // and the buttons stay as they are until the popup has gone.
    rewardVideo->ForgetVideoUnderWay();
    // The coins stay at the single amount, with the doubling passed as a flag, so a caller must
    // not multiply them beforehand.
    const CoinReward reward{.from = coinTr.Position(),
                            .coins = payout.coins,
                            .unit = payout.unit,
                            .isDoubled = payout.isDoubled,
                            .delay = 0.1f,
                            .parent = coinTr,
                            .log = ClearRewardLog(payout.logFrom, payout.coins, payout.isDoubled),
                            .isPaid = payout.isPaid};

    // Without a coin display the slides are empty tweens and the order of steps stays the same.
    // The outcome is captured by copy, since Close runs long after this method has returned.
    Sequence(opening)
        .Append(uiManager ? uiManager->SlidingInUpperUi() : Tween())
        .Append(FlyReward(uiManager ? uiManager->Coins() : nullptr, reward))
        .Wait(0.7f)
        .Append(uiManager ? uiManager->SlidingOutUpperUi() : Tween())
        .Wait(0.2f)
        .Call([this, outcome] { Close(outcome); });
}
