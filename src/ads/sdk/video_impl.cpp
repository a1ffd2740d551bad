#include "ads/sdk/video_impl.h"

#include "ads/ad_manager.h"
#include "ads/sdk/mediation_helper.h"
#include "engine/audio/audio_pause.h"
#include "platform/diagnostics/debugger.h"
#include "platform/platform.h"

namespace {

constexpr float kCloseReportPatience = 2;

}  // namespace

AdSdkVideoImpl::AdSdkVideoImpl(const std::string& network, const std::string& key)
    : AdSdkFullScreenUnit({AdType, device::AdsSdk::Format::Rewarded, "AdSdkVideoImpl", "Rewarded", "Show"}, network,
                          key) {
    Debugger::Assert(!network.empty(), "AdSdkVideoImpl network is null");
}

void AdSdkVideoImpl::Load(AdLoadCallback callback) {
    AdSdkMediationHelper::DoWithInitSafety(WhileAlive(*this, [this, callback] {
        Debugger::Log("AdSdkVideoImpl] Load");
        if (!CanLoad()) return CallIfSet(callback, false);
        Initialize();
        if (callback) admanagerCallback.OnAdLoad = callback;
        RequestAd();
    }));
}

void AdSdkVideoImpl::Show(const std::string& zone, Action onShown, CloseCallback onClosed) {
    if (onShown) admanagerCallback.OnAdShown = std::move(onShown);
    if (onClosed) admanagerCallback.OnRewarded = std::move(onClosed);
    BeginShow(zone);
}

// The wait for a close report that may never come starts with the ad itself. Armed at the ask, a visit away from the
// game during an on-demand load would use it up before the ad was on screen.
void AdSdkVideoImpl::OnWillShow() {
    RegisterClosedCallbackSafeResolver(WhileAlive(*this, [this](Result) { OnCloseReportMissing(); }),
                                       Result::COMPLETE_SHOW, kCloseReportPatience);
    AudioPause::Set(true);
    AdManager::Instance().SetVideoAdShown(true);
}

void AdSdkVideoImpl::OnOpened() {
    Platform::SetRecoverPoint("rewardvideoads");
    CallIfSet(admanagerCallback.OnAdShown);
}

void AdSdkVideoImpl::OnImpressionRecorded() { Debugger::Log("AdSdkVideoImpl] The impression was recorded"); }

// Ends the show here too, or the game would stay silent and never load another video.
void AdSdkVideoImpl::OnCloseReportMissing() {
    if (status != Status::Show) return;
    isSuccess = true;
    FinishShow(Ending::Closed);
}

void AdSdkVideoImpl::ReportClose(Ending ending) {
    Result result = ending == Ending::LoadTimeout ? Result::LOAD_TIMEOUT : Result::SHOW_FAILED;
    if (ending == Ending::Closed) result = isSuccess ? Result::COMPLETE_SHOW : Result::USER_CANCELED;
    CallIfSet(std::exchange(admanagerCallback.OnRewarded, nullptr), result);
}
