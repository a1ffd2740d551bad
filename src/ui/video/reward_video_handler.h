#pragma once

#include "ads/units/ad_units.h"
#include "engine/scene/scene_object.h"

// Offers a rewarded video for a screen or popup, and tells it when its video button may be shown.
class RewardVideoHandler final : public Component {
public:
    enum class FAIL_TYPE { CONNECT_FAIL, NOT_AVAILABLE, SHOW_VIDEO_FAIL, USER_CANCEL };

    explicit RewardVideoHandler(std::string zoneName = {}) : zoneName(std::move(zoneName)) {}

    const std::string& ZoneName() const { return zoneName; }
    void SetZoneName(std::string name) { zoneName = std::move(name); }

    // Raises OnChangeActiveCallback. It also happens by itself a moment after a failure.
    void CheckVideoAds();
    // From here until its result has been handled, the back key does nothing to what lies beneath; the ad takes it
    // while it is up.
    void ShowVideoAds();
    // The video plays when the popup closes with `true`.
    void ShowVideoAdsWithGuidePopup(const std::string& popupName, Param param);
    // For an owner that has moved on: the video under way, if any, plays out unheard, a guide still open starts none,
    // no check follows by itself, and the back key is heard again at once.
    void ForgetVideoUnderWay();

    // Whether the button may be shown.
    Event<bool> OnChangeActiveCallback;
    // The owner gives the reward and then runs the action, which brings the button back when a video is ready.
    Event<Action> OnShowVideoSuccessCallback;
    Event<FAIL_TYPE> OnShowVideoFailCallback;
    // The owner's own condition for an offer. May be empty.
    std::function<bool()> IsAllowVideoAds;

private:
    bool IsAvailable() const;
    void HoldBackKey();
    void OnVideoClosed(Video::Result result);
    void Succeed();
    void Fail(FAIL_TYPE type);
    void CheckVideoAdsAfterShowSuccess(float delay);

    std::string zoneName;
    RoutineHandle pendingCheck;
    // Hears how the video under way ends.
    Scope attempt;
    // Keeps the back key from what lies beneath while a video is asked for.
    Scope backKeyHold;
};
