#include "ui/video/reward_video_handler.h"

#include "ads/ad_manager.h"
#include "engine/input/input.h"
#include "engine/loop/application.h"
#include "platform/diagnostics/debugger.h"
#include "platform/platform.h"
#include "ui/director/scene.h"
#include "ui/video/main_thread_keeper.h"

namespace {

constexpr float kRecheckDelay = 1.5f;

bool IsOnline() { return Application::NetworkReachability() != Application::Reachability::None; }

}  // namespace

bool RewardVideoHandler::IsAvailable() const {
    return (!IsAllowVideoAds || IsAllowVideoAds()) && AdManager::Instance().IsPossibleToShowVideo();
}

void RewardVideoHandler::CheckVideoAds() {
    const bool isAvailable = IsAvailable();
    Console::Info(fmt::format("---- Check Video Ads!! _ isAvailable : {}", BoolText(isAvailable)));
    OnChangeActiveCallback.Raise(isAvailable && IsOnline());
}

void RewardVideoHandler::ShowVideoAds() {
    OnChangeActiveCallback.Raise(false);
    if (!IsOnline()) return Fail(FAIL_TYPE::CONNECT_FAIL);
    if (!IsAvailable()) return Fail(FAIL_TYPE::NOT_AVAILABLE);

    MainThreadKeeper::Instance().Initialize();
    Platform::SetRecoverPoint("videoad");
    HoldBackKey();
    AdManager::Instance().ShowVideo(zoneName, [this, listener = Owner(attempt)](Video::Result result) {
        MainThreadKeeper::AddQueue(WhileAlive(listener, [this, result] { OnVideoClosed(result); }));
    });
}

void RewardVideoHandler::ForgetVideoUnderWay() {
    attempt.Renew();
    backKeyHold.Renew();
    pendingCheck.Stop();
}

void RewardVideoHandler::ShowVideoAdsWithGuidePopup(const std::string& popupName, Param param) {
    OnChangeActiveCallback.Raise(false);
    if (!IsAvailable()) return Fail(FAIL_TYPE::NOT_AVAILABLE);

    // The video that the guide would start belongs to this attempt, and is forgotten with it.
    const auto onClose = WhileAlive(Owner(attempt), [this](const Param& outcome) {
        if (const bool* isConfirmed = outcome.As<bool>(); isConfirmed && *isConfirmed) return ShowVideoAds();
        Fail(FAIL_TYPE::USER_CANCEL);
    });
    if (!Scene::ShowPopup(popupName, std::move(param), onClose)) Fail(FAIL_TYPE::NOT_AVAILABLE);
}

// Taps wait under the ad's indicator while the video loads, and its result is handled a frame or more after the ad
// has gone. The back key waits too, or it would act on what lies beneath as if no video were coming. Taken ahead of
// the show, so that the ad's own window, which opens later, takes the key from this while it is up.
void RewardVideoHandler::HoldBackKey() {
    backKeyHold.Renew();
    Input::CaptureBackKey(backKeyHold, [] {});
}

void RewardVideoHandler::OnVideoClosed(Video::Result result) {
    backKeyHold.Renew();
    if (result == Video::Result::COMPLETE_SHOW) return Succeed();
    if (result == Video::Result::LOAD_TIMEOUT) Scene::ShowPopup("NoVideoPopup");
    Fail(FAIL_TYPE::SHOW_VIDEO_FAIL);
}

void RewardVideoHandler::Succeed() {
    Console::Info("------- ShowVideoSuccessCallback !!");
    OnChangeActiveCallback.Raise(false);
    OnShowVideoSuccessCallback.Raise(WhileAlive(*this, [this] { CheckVideoAdsAfterShowSuccess(kRecheckDelay); }));
}

void RewardVideoHandler::Fail(FAIL_TYPE type) {
    CheckVideoAdsAfterShowSuccess(kRecheckDelay);
    OnShowVideoFailCallback.Raise(type);
}

void RewardVideoHandler::CheckVideoAdsAfterShowSuccess(float delay) {
    OnChangeActiveCallback.Raise(false);
    pendingCheck.Stop();
    pendingCheck = CallLater(*this, delay, [this] { CheckVideoAds(); });
}
