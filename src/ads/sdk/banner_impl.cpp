/*
 * Takes a banner view through its life: Initialize creates it and subscribes to its reports, Load
 * fills it once the SDK is ready, and Show and Hide switch it. The status steers all of this, and
 * its order counts, since the header compares it with Init and Loaded. Destroy drops the view and
 * its subscriptions together, so Initialize has to run again before the next Load.
 */
#include "ads/sdk/banner_impl.h"

#include "ads/ad_manager.h"
#include "ads/sdk/ad_reports.h"
#include "ads/sdk/mediation_helper.h"
#include "analytics/analytics_helper.h"
#include "platform/diagnostics/debugger.h"

AdSdkBannerImpl::AdSdkBannerImpl(std::string network, bool onBottom, std::string key, AdSize size)
    : onBottom(onBottom), adSdkId(std::move(key)), networkInConfig(std::move(network)), bannerSize(size) {
    Debugger::Assert(!networkInConfig.empty(), "AdSdkBannerImpl network is null");
    Debugger::Assert(!adSdkId.empty(), "AdSdkBannerImpl adSdkId is null");
}

void AdSdkBannerImpl::Initialize() {
    // Reset even when the view is kept, which makes a banner whose load failed loadable again.
    status = Status::None;
    if (view) return;
    view = device::AdsSdk::Get().CreateBanner(adSdkId, AdSizeUtil::ConvertPromotionAdSizeToSdkAdSize(bannerSize),
                                              onBottom);
    ListenToView();
}

void AdSdkBannerImpl::ListenToView() {
    const auto listen = [this](auto& report, auto step) { report.Subscribe(reports, OnMainThread(reports, step)); };
    listen(view->loaded, [this] { OnBannerAdLoaded(); });
    listen(view->loadFailed, [this](const std::string& reason) { OnBannerAdLoadFailed(reason); });
    listen(view->opened, [] { Debugger::Log("AdSdkBannerImpl] The banner's content was opened"); });
    listen(view->closed, [this] { OnReturnFromContent(); });
    listen(view->paid, [this](const auto& value) { AdReports::ReportPaidImpression(AdType, view->response, value); });
}

void AdSdkBannerImpl::Load(AdLoadCallback callback) {
    if (!AssertView()) return Debugger::Log("AdSdkBannerImpl] Load : Banner Instance is null");
    // Ads may be stopped before the SDK is ready, and the load goes with its view.
    AdSdkMediationHelper::DoWithInitSafety(WhileAlive(reports, [this, callback] {
        // An empty callback, as Reload passes, leaves the earlier one in place, so its owner also
        // hears how the reload went.
        if (callback) admanagerCallback.OnAdLoad = callback;
        status = Status::Loading;
        view->LoadAd(AdSdkMediationHelper::CreateAdRequest());
    }));
}

void AdSdkBannerImpl::Reload() {
    // Tied to this object and not to reports, because Destroy renews reports halfway through the
    // action.
    AdSdkMediationHelper::DoWithInitSafety(WhileAlive(*this, [this] {
        if (!view) return Debugger::Log("AdSdkBannerImpl] Reload : Banner Instance is null");
        Destroy();
        Initialize();
        Load({});
    }));
}

bool AdSdkBannerImpl::AssertView() const { return Debugger::Assert(view != nullptr, "adsdk object must not be null"); }

void AdSdkBannerImpl::Show() {
    // A hidden banner still counts as loaded, so it can be shown again without a new load.
    if (!AssertView() || !IsLoaded()) return;
    view->Show();
    status = Status::Show;
}

void AdSdkBannerImpl::Hide() {
    if (!AssertView() || !IsVisible()) return;
    view->Hide();
    status = Status::Hide;
}

void AdSdkBannerImpl::Destroy() {
    if (!view) return;
    // Hide comes first because it needs the view.
    Hide();
    reports.Renew();
    view.reset();
    status = Status::Init;
}

int AdSdkBannerImpl::GetBannerHeightInPixel() { return AdManager::GetBannerHeightInPixel(); }

void AdSdkBannerImpl::OnBannerAdLoaded() {
    networkAdapterName = AdSdkMediationHelper::NetworkNameOf(*view, networkInConfig);
    // A load report can come while the banner is shown or hidden. Setting the status back to
    // Loaded then would make a visible banner count as not visible, and Hide would do nothing.
    if (!IsLoaded()) status = Status::Loaded;
    CallIfSet(admanagerCallback.OnAdLoad, true);
}

void AdSdkBannerImpl::OnBannerAdLoadFailed(const std::string& reason) {
    Debugger::Log("AdSdkBannerImpl] OnBannerAdLoadFailed Reason : {}", reason);
    CallIfSet(admanagerCallback.OnAdLoad, false);
}

void AdSdkBannerImpl::OnReturnFromContent() const {
    // The click is counted when the player comes back from the banner's content. The opening is
    // only written to the log.
    AnalyticsHelper::LogEvent("impression", {"success", "banner", networkAdapterName, NameOf(AdType)});
    AdReports::ReportClick("banner", networkAdapterName, "banner");
}
