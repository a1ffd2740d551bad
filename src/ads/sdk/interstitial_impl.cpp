/*
 * Adds the interstitial's own steps to the shared full-screen unit: when a load is accepted, who
 * is called back, and a watch for a missing close report. Show stores both callbacks and hands
 * over to BeginShow, and the base returns through OnWillShow, OnOpened and ReportClose.
 */
#include "ads/sdk/interstitial_impl.h"

#include "ads/sdk/ad_reports.h"
#include "ads/sdk/mediation_helper.h"
#include "engine/audio/audio_pause.h"
#include "engine/loop/application.h"
#include "engine/tasks/task.h"
#include "platform/diagnostics/debugger.h"

namespace {

// Seconds to wait for the SDK's own close report after the game has resumed.
constexpr float kCloseReportGrace = 2;

}  // namespace

AdSdkInterstitialImpl::AdSdkInterstitialImpl(const std::string& key)
    : AdSdkFullScreenUnit(
          {AdType, device::AdsSdk::Format::Interstitial, "AdSdkInterstitialImpl", "Interstitial", "OnShow"},
          AdSdkMediationHelper::kNetwork, key) {
    Debugger::Assert(!key.empty(), "AdSdkInterstitialImpl key is null");
}

void AdSdkInterstitialImpl::Initialize() { Debugger::Log("AdSdkInterstitialImpl] Initialize"); }

void AdSdkInterstitialImpl::Load(AdLoadCallback callback) {
    AdSdkMediationHelper::DoWithInitSafety(WhileAlive(*this, [this, callback] {
        // Loading again replaces an ad that is ready: Destroy sets the status to Init, which
        // CanLoad() accepts. A unit that is loading or showing is left alone.
        if (status == Status::Loaded) Destroy();
        if (!CanLoad())
            return Debugger::Warning("AdSdkInterstitialImpl] Load(). Not loadable status : {}",
                                     status == Status::Show ? "Show" : "Loading");
        if (callback) admanagerCallback.OnAdLoad = callback;
        status = Status::Loading;
        RequestAd();
    }));
}

void AdSdkInterstitialImpl::Show(const std::string& zone, Action onShown, CloseCallback onClosed) {
    admanagerCallback.OnAdShown = std::move(onShown);
    admanagerCallback.OnAdClosed = std::move(onClosed);
    BeginShow(zone);
}

void AdSdkInterstitialImpl::Destroy() {
    closeWatch.Renew();
    DestroyAd();
}

// The game resumes when the ad goes away. Should the SDK not report that, the screen would stay locked for good.
void AdSdkInterstitialImpl::OnWillShow() {
    Application::pauseChanged.Subscribe(closeWatch, [this](bool isPaused) {
        // A close report that arrives within the grace renews closeWatch in ReportClose, which
        // cancels this call.
        if (!isPaused) CallLater(closeWatch, kCloseReportGrace, [this] { FinishShow(Ending::Closed); });
    });
}

void AdSdkInterstitialImpl::OnOpened() {
    // Silenced only once the ad is open, so an ad that fails to open does not interrupt the sound.
    AudioPause::Set(true);
    CallIfSet(admanagerCallback.OnAdShown);
}

void AdSdkInterstitialImpl::ReportClose(Ending ending) {
    closeWatch.Renew();
    Result result = ending == Ending::NotLoaded ? Result::NOT_LOADED : Result::SHOW_FAILED;
    if (ending == Ending::Closed) result = isSuccess ? Result::CLICKED : Result::CLOSED;
    if (result == Result::CLICKED) AdReports::ReportClick("interstitial", networkAdapterName, targetZone);
    // Emptied before it is called, so the callback runs once and may itself start a new Show
    // without losing the callback stored by it.
    CallIfSet(std::exchange(admanagerCallback.OnAdClosed, nullptr), result);
}
