/*
 * Carries one full-screen ad at a time from request to close, calling the derived unit's virtual
 * methods for what differs. Where ads are loaded ahead, BeginShow shows the ad it has or reports
 * NotLoaded, and each finished show starts the next load. Elsewhere BeginShow may have to start
 * the load itself, and OnLoaded shows the ad if it arrives before the deadline. Both ways meet in
 * ShowNow and end in FinishShow, unless no ad could be shown.
 */
#include "ads/sdk/full_screen_unit.h"

#include "ads/ad_manager.h"
#include "ads/sdk/ad_reports.h"
#include "ads/sdk/mediation_helper.h"
#include "analytics/analytics_helper.h"
#include "engine/audio/audio_pause.h"
#include "engine/time/clock.h"
#include "modules/lock/screen_lock.h"
#include "platform/diagnostics/debugger.h"

namespace {

using Status = FullScreenStatus;
using AdPointer = std::shared_ptr<device::FullScreenAd>;

constexpr float kRetrySeconds = 30;

bool LoadsAhead() { return AdManager::AdAllowedStatus() == AdManager::AdAllowedType::ALL; }

}  // namespace

void AdSdkFullScreenUnit::RequestAd() {
    retry.Renew();
    const auto onAnswer = [this](const AdPointer& loaded, const std::optional<std::string>& error) {
        loaded && !error ? OnLoaded(loaded) : OnLoadFailed(error);
    };
    // Only the latest request counts: the answer to an earlier one would replace an ad that may be on screen.
    reports.Renew();
    device::AdsSdk::Get().Load(kind.format, key, AdSdkMediationHelper::CreateAdRequest(),
                               OnMainThread(reports, onAnswer));
}

void AdSdkFullScreenUnit::OnLoaded(AdPointer loaded) {
    ad = std::move(loaded);
    // Subscribes to the ad's own reports, so ad must already be set.
    ListenToAd();
    isSuccess = false;
    status = Status::Loaded;
    networkAdapterName = AdSdkMediationHelper::NetworkNameOf(*ad, networkInConfig);
    OnLoadEnded(true);
    // Set only while a show is waiting. An ad that arrives after the deadline stays Loaded and
    // serves the next BeginShow.
    if (restrictAdsCanShow) ShowNow();
}

void AdSdkFullScreenUnit::OnLoadFailed(const std::optional<std::string>& error) {
    if (error)
        Debugger::Log("{} ad failed to load an ad with error : {}", kind.adName, *error);
    else
        Debugger::Log("Unexpected error: {} load event fired with null ad and null error.", kind.adName);
    // Comes before the retry is planned, since it sets the status back to Init and CanLoad()
    // refuses a unit that is still Loading.
    DestroyAd();
    if (LoadsAhead()) CallLater(retry, kRetrySeconds, [this] { LoadNext(); });
    OnLoadEnded(false);
}

void AdSdkFullScreenUnit::ListenToAd() {
    const auto listen = [this](auto& report, auto step) { report.Subscribe(reports, OnMainThread(reports, step)); };
    listen(ad->opened, [this] {
        const auto delay = static_cast<float>(Time::Real() - showInvokeTime);
        AnalyticsHelper::LogEvent("impression", {"delay", targetZone, networkAdapterName, NameOf(kind.type), delay});
        OnOpened();
    });
    listen(ad->impressionRecorded, [this] { OnImpressionRecorded(); });
    listen(ad->closed, [this] { FinishShow(Ending::Closed); });
    listen(ad->showFailed, [this](const std::string& reason) {
        Debugger::Log("{}] The ad failed to show : {}", kind.className, reason);
        FinishShow(Ending::ShowFailed);
    });
    listen(ad->paid, [this](const auto& value) { AdReports::ReportPaidImpression(kind.type, ad->response, value); });
}

void AdSdkFullScreenUnit::DestroyAd() {
    reports.Renew();
    ad.reset();
    status = Status::Init;
}

void AdSdkFullScreenUnit::BeginShow(const std::string& zone) {
    targetZone = zone;
    LogImpression("chance");
    if (!LoadsAhead()) return status == Status::Loaded ? ShowNow() : ShowWhenLoaded();

    Debugger::Assert(ad != nullptr, fmt::format("{}] {}() : adsdk is null", kind.className, kind.showName));
    if (Debugger::Assert(CanShow(), fmt::format("{}] {}() : adsdk is not loaded", kind.className, kind.showName)))
        return ShowNow();
    // Put off to the next frame, so that the caller's Show has returned before its close callback
    // runs.
    TaskManager::DoNextFrame(WhileAlive(*this, [this] { ReportClose(Ending::NotLoaded); }));
}

void AdSdkFullScreenUnit::ShowWhenLoaded() {
    LoadNext();
    restrictAdsCanShow = true;
    CallLater(deadline, AdManager::RestrictedAdShowingSec, [this] { CheckShownOnTime(); });
}

// A shown ad keeps the screen locked until its close has been handled, or a tap could reach the popup beneath while
// a late close report is awaited.
void AdSdkFullScreenUnit::CheckShownOnTime() {
    // ShowNow clears the flag, so for an ad that was shown in time this call finds nothing to do.
    if (!std::exchange(restrictAdsCanShow, false)) return;
    Core::ScreenLock::Unlock();
    Debugger::Log("{}] The ad was not shown on time (in {} sec)", kind.className, AdManager::RestrictedAdShowingSec);
    ReportClose(Ending::LoadTimeout);
}

void AdSdkFullScreenUnit::ShowNow() {
    restrictAdsCanShow = false;
    status = Status::Show;
    // Remembered so that FinishShow restores the earlier state: a game that was already silent
    // stays silent after the ad.
    wasAudioPaused = AudioPause::IsOn();
    showInvokeTime = Time::Real();
    OnWillShow();
    ad->Show(OnMainThread(reports, [this] { isSuccess = true; }));
}

void AdSdkFullScreenUnit::FinishShow(Ending ending) {
    // The order matters. DestroyAd ends the reports, so a second ending from the same ad is not
    // handled, and it frees the status for a new load. The sound is back before the close callback
    // runs. ReportClose still finds isSuccess and the network name, which DestroyAd leaves alone,
    // and the next load starts only after that.
    LogImpression(ending == Ending::Closed && isSuccess ? "success" : "fail");
    deadline.Renew();
    DestroyAd();
    AudioPause::Set(wasAudioPaused);
    ReportClose(ending);
    if (LoadsAhead()) LoadNext();
}

void AdSdkFullScreenUnit::LogImpression(const char* step) const {
    AnalyticsHelper::LogEvent("impression", {step, targetZone, networkAdapterName, NameOf(kind.type)});
}
