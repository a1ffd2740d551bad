#pragma once

#include "data/economy/economy_log.h"
#include "engine/draw/animator.h"
#include "play/session/popup_params.h"
#include "ui/director/handlers.h"
#include "ui/video/reward_video_handler.h"

// Base of every popup that ends a level: a video button over a button that goes on, and a reward that flies into the
// coin counter of the play screen below.
class RewardPopup : public PopupHandler {
public:
    void OnLeavePopup() override;
    void OnEscape() override { OnClickNext(); }
    void OnClickNext();
    void OnClickRewardVideo();

    Handle<RewardVideoHandler> rewardVideo;
    Handle<SceneObject> claimButtonTr, rewardVideoButtonTr;

protected:
    struct Payout {
        int coins = 0;
        // By a video.
        bool isDoubled = false;
        // Where the economy log says they came from, when the flight pays them.
        LOG_FROM logFrom = LOG_FROM::NONE;
        // What one flying coin stands for.
        int unit = 5;
        // By the game with the clear, or by PayVideoHalf: the tap only flies it.
        bool isPaid = false;
    };

    // First thing in OnEnterPopup. The video's reports are heard from here until the popup is left.
    void BeginOpening(Handle<ICoinDisplay> coinDisplay);

    // Neither is called while coins are being paid.
    virtual void ProcessNext() = 0;
    virtual void OnVideoWatched() = 0;
    virtual void OnChangeRewardVideoActiveCallback(bool isActive);
    // The other button takes the video button's place when that is hidden.
    static void ArrangeButtons(SceneObject& videoButton, SceneObject& otherButton, bool offersVideo);
    // Hides both now. On the timeline the video button pops in, if it is offered, and a second later the other.
    static void AppendButtons(const Sequence& timeline, SceneObject& videoButton, SceneObject& otherButton);
    // The prize spins up between two fanfares; what is joined next starts with the second.
    static void AppendPrize(const Sequence& timeline, Animator& prize);
    static Tween PopIn(SceneObject& object) { return object.ScaleTo(1, 0.3f).SetEase(Ease::OutBounce); }

    // A video has doubled the paid payout: its other half is credited, logged and saved now, and held the same way.
    void PayVideoHalf(const Payout& payout);
    // Brings the top bar in, flies the coins to it, and closes the popup with the outcome. Coins that are not paid yet
    // are paid first.
    void GainRewardCoin(SceneObject& coinTr, Payout payout, std::string outcome);

    bool isClaimProcess = false;
    // Owns the animations and subscriptions of one opening.
    Scope opening;

private:
    Handle<ICoinDisplay> uiManager;
};
