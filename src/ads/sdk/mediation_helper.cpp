/*
 * Connects the ads SDK to the ad manager. BeforeSceneLoad registers this helper and a maker for
 * each kind of ad unit, Initialize starts the SDK, and OnInitialized releases the work that was
 * waiting for it. The units send their loads through DoWithInitSafety, so they can be asked to
 * load before the SDK is ready. The rest serves those units: ad requests, network names, banner
 * sizes and clean-up on quitting.
 */
#include "ads/sdk/mediation_helper.h"

#include "ads/ad_manager.h"
#include "ads/sdk/banner_impl.h"
#include "ads/sdk/interstitial_impl.h"
#include "ads/sdk/video_impl.h"
#include "engine/loop/application.h"
#include "platform/application_util.h"
#include "platform/diagnostics/debugger.h"
#include "platform/platform.h"

using device::AdsSdk;
using device::BannerSize;

namespace {
namespace Native {

int GetBannerHeightInPixel(BannerSize size) {
    constexpr int kUsualHeight = 60;
    if (ApplicationUtil::IsRuntimeGoogleStore()) return AdsSdk::Get().GetBannerHeightInPixel(size);
    if (ApplicationUtil::IsAppleStore()) Debugger::Error("Native.GetBannerHeightInPixel has no iOS branch");
    return kUsualHeight;
}

}  // namespace Native
}  // namespace

void AdSdkMediationHelper::BeforeSceneLoad() {
    using Text = const std::string&;
    AdManager::SetMediationHelper(std::make_shared<AdSdkMediationHelper>(), MediationInitTiming::OnCreated);
    Banner::CreateInstance.Add("AdSdkBannerImpl", [](Text network, bool onBottom, Text key, AdSize size) {
        return std::make_unique<AdSdkBannerImpl>(network, onBottom, key, size);
    });
    // The network is dropped here because the interstitial always passes kNetwork to its base, so
    // its reports name the adapter that delivered the ad.
    Interstitial::CreateInstance.Add("AdSdkInterstitialImpl", [](Text, Text key, const PlacementIds&) {
        return std::make_unique<AdSdkInterstitialImpl>(key);
    });
    Video::CreateInstance.Add("AdSdkVideoImpl", [](Text network, Text key, const PlacementIds&) {
        return std::make_unique<AdSdkVideoImpl>(network, key);
    });
}

void AdSdkMediationHelper::Initialize() {
    AdsSdk::Get().Initialize(OnMainThread(Owner::App(), OnInitialized));
    AdsSdk::Get().SetiOSAppPauseOnBackground(true);
}

void AdSdkMediationHelper::OnInitialized(const AdsSdk::InitializationStatus& status) {
    Debugger::Log("The ads SDK has finished its initialisation, with {} adapters", status.adapters.size());
    for (const auto& [name, isReady] : status.adapters)
        Debugger::Log("Adapter: {}{}", name, isReady ? " is initialized." : " not ready.");
    Application::quitting.Subscribe(Owner::App(), WantsToQuit);

    // Set first: what these actions ask for in turn must not join a list that is being dropped.
    isSDKInitialized = true;
    for (const Action& action : std::exchange(afterInitAction, {})) RunGuarded(action);
}

void AdSdkMediationHelper::DoWithInitSafety(Action action) {
    // Before the SDK is ready, actions are kept and later run in the order they came. An action
    // can thus outlive whoever asked for it, which is why the units wrap theirs in WhileAlive.
    if (isSDKInitialized) return action();
    afterInitAction.push_back(std::move(action));
}

void AdSdkMediationHelper::SetAdsMuted(bool muted) {
    AdsSdk::Get().SetApplicationVolume(muted ? 0 : 1);
    AdsSdk::Get().SetApplicationMuted(muted);
}

int AdSdkMediationHelper::GetBannerHeightInPixel(AdSize size) {
    // The result is the banner's own height plus a margin: a height of 60 with a margin of 6 gives
    // 66.
    const int height = Native::GetBannerHeightInPixel(AdSizeUtil::ConvertPromotionAdSizeToSdkAdSize(size)) +
                       GetBannerAdditionalRequiredHeight();
    Debugger::Log("NativeInterface.GetBannerHeightInPixel : {} => {}", kAdSizeNames[static_cast<int>(size)], height);
    return height;
}

int AdSdkMediationHelper::GetBannerAdditionalRequiredHeight() {
    // A point is one pixel at 160 dpi, so at 480 dpi three points are 480 / 160 * 3 = 9 pixels.
    // The cast drops any fraction.
    const auto threePoints = static_cast<int>(device::System::Get().Metrics().ydpi / 160 * 3);
    return threePoints + (ApplicationUtil::IsAppleStore() ? static_cast<int>(Display::SafeArea().min.y) : 0);
}

device::AdRequest AdSdkMediationHelper::CreateAdRequest() {
    // "npa" asks for ads that are not personalised. It is "1" only for a player in the EU who has
    // not agreed to targeting, and "0" for everyone else.
    return {.extras = {{"npa", Platform::IsEU() && !Platform::IsTargetingAdsAgreed() ? "1" : "0"}}};
}

std::string AdSdkMediationHelper::NetworkNameOf(const device::Ad& ad, const std::string& networkInConfig) {
    // A configured name equal to kNetwork says only that the mediation chose the ad, so the
    // adapter is read from the response. That is filled by a load, and the units call this once an
    // ad has loaded.
    const std::string& name = networkInConfig == kNetwork ? ad.response.mediationAdapterClassName : networkInConfig;
    return name.empty() ? "unknown" : name;
}

bool AdSdkMediationHelper::WantsToQuit() {
    Debugger::Log("AdSdkMediationHelper.WantsToQuit");
    const AdManager& ads = AdManager::Instance();
    // Each unit may be absent, hence the checks.
    if (ads.BannerInst) ads.BannerInst->Destroy();
    if (ads.InterstitialInst) ads.InterstitialInst->Destroy();
    if (ads.VideoInst) ads.VideoInst->Destroy();
    // Lets the application go on quitting.
    return true;
}

AdSize AdSizeUtil::GetDefaultAdSize() {
    return ApplicationUtil::IsAppleStore() ? AdSize::SmartBanner : AdSize::AdaptiveBanner;
}

BannerSize AdSizeUtil::ConvertPromotionAdSizeToSdkAdSize(AdSize size) {
    switch (size) {
        // The default is SmartBanner or AdaptiveBanner and not None, so the call goes only one
        // level deep.
        case AdSize::None: return ConvertPromotionAdSizeToSdkAdSize(GetDefaultAdSize());
        case AdSize::Banner: return BannerSize::Banner;
        case AdSize::MediumRectangle: return BannerSize::MediumRectangle;
        case AdSize::IABBanner: return BannerSize::IABBanner;
        case AdSize::Leaderboard: return BannerSize::Leaderboard;
        case AdSize::SmartBanner: return BannerSize::SmartBanner;
        // Leaves the switch for the shared return below. With no default case, a compiler can warn
        // when a new AdSize is not handled here.
        case AdSize::AdaptiveBanner: break;
    }
    return BannerSize::AnchoredAdaptive;
}
