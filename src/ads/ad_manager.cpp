// The ad manager's start-up, its running state and the banner. Full-screen ads are in ad_manager_shows.cpp.
#include "ads/ad_manager.h"

#include "device/ads/ads_sdk.h"
#include "engine/base/strings.h"
#include "engine/loop/application.h"
#include "engine/widgets/anchors.h"
#include "modules/kit/banner_anchor.h"
#include "platform/application_util.h"
#include "platform/diagnostics/debugger.h"
#include "platform/platform.h"
#include "platform/profile.h"
#include "platform/util/singleton.h"
#include "style/pieces.h"

namespace {

// With 2047 MB full-screen ads are not loaded ahead; from 2048 MB on they are.
constexpr int kMegabytesForPreloading = 2048;

}  // namespace

AdManager& AdManager::Instance() { return Singleton<AdManager>::Instance(); }

AdManager::AdManager() {
    Platform::OnEnterFromApplicationPause.Subscribe(*this, [this] { OnEnterFromApplicationPauseEvent(); });
    // The anchor gets functions rather than values, so it sees the current height and state
    // whenever it asks.
    BannerAnchor::bannerHeightInPixel = GetBannerHeightInPixel;
    BannerAnchor::isAdRunning = [this] { return running; };
}

// Only stores the helper. Initialize starts it, so with the timing OnCreated it has to be set
// before then.
void AdManager::SetMediationHelper(std::shared_ptr<IMediationHelper> helper, MediationInitTiming timing) {
    Debugger::Assert(helper != nullptr, "adManager.SetMediationHelper helper is null");
    Debugger::Assert(!mediationHelper, "Mediation Helper is already setted. Check Multi Mediation is included");
    mediationHelper = std::move(helper);
    mediationInitTiming = timing;
}

// The order matters. The allowed status and the configuration decide what is created and loaded,
// mediation with the timing OnCreated starts before the units are made, and CreateAdsInstance sets
// useVideo, which the preloading tests. Without a configuration it returns early: no units are
// made and the helper is not started.
void AdManager::Initialize() {
    Debugger::Log("AdManager.Initialize");
    ChooseAllowedStatus();
    // The game starts without ads rather than not at all.
    try {
        config = Promotion::Configuration::GetConfig();
    } catch (const std::exception& error) {
        Debugger::Error("AdManager.Initialize {}", error.what());
    }
    if (!Debugger::Assert(config.has_value(), "AdManager.Initialize configuration is null")) return;

    Profile::OnSetEduUserCode.Subscribe(*this, [this] { Stop(); });
    StartMediationIf(MediationInitTiming::OnCreated);
    CreateAdsInstance();
    CreateBannerBG();
    // Videos are loaded here already, whereas interstitials wait for Run.
    if (useVideo && adAllowedStatus == AdAllowedType::ALL) RunVideoAds();
    ApplicationEventHelper::AddGuiListener(*this);
    // StartMediationIf acts only on the timing that was chosen, so either this call or the one
    // above does nothing.
    TaskManager::DoNextFrame([] { StartMediationIf(MediationInitTiming::OnFirstFrame); });
}

void AdManager::ChooseAllowedStatus() {
    // On other platforms the default, ALL, stays.
    if (!ApplicationUtil::IsRuntimeAndroid()) return;
    const int memory = device::System::Get().MemoryMegabytes();
    const bool isShort = memory < kMegabytesForPreloading;
    adAllowedStatus = isShort ? AdAllowedType::RESTRICTED : AdAllowedType::ALL;
    Debugger::Log("Called AdManager.Initialize() Set AdAllowedType to {0}(systemMemorySize={1})",
                  isShort ? "RESTRICTED" : "ALL", memory);
}

void AdManager::StartMediationIf(MediationInitTiming timing) {
    if (timing != mediationInitTiming || !mediationHelper) return;
    Debugger::Log("vantorplatform.promotion-base :: AdManager MediationHelper Initialize");
    mediationHelper->Initialize();
}

// Goes through the rows in order. There is one unit for each type, so a later row with a usable
// key replaces the unit of an earlier one.
void AdManager::CreateAdsInstance() {
    for (const Order& row : config->order) {
        if (row.primaryKey.empty() || Strings::EqualsIgnoreCase(row.primaryKey, "none")) continue;
        switch (row.adType) {
            case AdType::INTERSTITIAL:
                useInterstitial = true;
                InterstitialInst = Interstitial::Create(row.adNetwork, row.primaryKey, row.placementID);
                break;
            case AdType::VIDEO:
                useVideo = true;
                VideoInst = Video::Create(row.adNetwork, row.primaryKey, row.placementID);
                break;
            case AdType::BANNER:
                useBanner = true;
                BannerInst = Banner::Create(row.adNetwork, row.primaryKey, config->bannerSize, true);
                break;
            case AdType::NONE:
                Debugger::Assert(false,
                                 fmt::format("AdManager.CreateAdsInstance {0} is not supported", NameOf(row.adType)));
        }
    }
}

void AdManager::CreateBannerBG() {
    const Building building;
    bannerBg = SceneObject::Create("BannerBG");
    bannerBg->KeepAcrossScenes();
    bannerBg->SetActive(false);
    Camera& camera = bannerBg->AddChild("cam").Add<Camera>();
    // One below the banner's depth, so that the strip lies behind the banner.
    camera.depth = device::BannerView::kDepth - 1;

    Sprite& strip = style::AddSprite(*bannerBg, "white", {}, {1, 1}, Color::Black().WithAlpha(0.7f));
    strip.pivot = Pivot::Bottom;
    bannerBg->Add<FrameLayout>([&camera, &strip](Rect) {
        // Turns pixels into camera units: in a view 10 high, a banner of 100 out of 1000 pixels
        // gives a strip 1 high. Its bottom pivot is put at -5, the lower edge of the view.
        const Vec2 view = camera.ViewSize();
        strip.SetLocalY(-view.y / 2);
        strip.SetSize({view.x, view.y * GetBannerHeightInPixel() / Display::Height()});
    });
}

// Asks for the state on each call instead of being told of changes, so the strip follows the
// banner whether it was shown, hidden or stopped.
void AdManager::DrawGui() {
    if (bannerBg) bannerBg->SetActive(IsBannerShown());
}

// Starts the ad types in the bit mask newMode. Excluded users and a manager that is already
// running are turned away before any state changes, so a second call cannot switch the mode; Stop
// has to come first.
void AdManager::Run(int newMode) {
    Debugger::Log("AdManager.Run");
    Debugger::Assert(newMode > 0 && newMode <= AdManagerMode::All,
                     fmt::format("AdManager.Run {0} is not AdType", newMode));
    if (Profile::IsEduUser()) return Debugger::Log("AdManager.Run - Stop because user is EduUser.");
    if (Profile::IsBigMouth()) return Debugger::Log("AdManager.Run - Stop because user is BigMouth.");
    if (!Debugger::Assert(!running, "AdManager.Run Already Running!"))
        return Debugger::Log("AdManager.Run Already Running!!");

    running = true;
    Debugger::Assert(config.has_value(), "AdManager.Run configuration is null");
    mode = newMode;
    Debugger::Log("AdManager.Run - Mode : {} Ads Type", mode);
    // All keeps the choice that the configuration made, while another mode overwrites it. For
    // example, 17 is Banner and Interstitial, and 17 & 256 is 0, which turns video off. A flag may
    // then be true without a unit, hence the checks of both below.
    if (mode != AdManagerMode::All) {
        useVideo = mode & AdManagerMode::Video;
        useInterstitial = mode & AdManagerMode::Interstitial;
        useBanner = mode & AdManagerMode::Banner;
    }
    Debugger::Log("AdManager.Run use Video : {}, Interstiial : {}, Banner : {}", BoolText(useVideo),
                  BoolText(useInterstitial), BoolText(useBanner));

    // Initialize may already have begun to load a video that this mode leaves out.
    if (!useVideo && VideoInst) VideoInst->Destroy();
    if (useBanner && BannerInst) RunBannerAds();
    // A RESTRICTED device still gets its banner here, but no interstitial ahead of time.
    if (useInterstitial && adAllowedStatus == AdAllowedType::ALL) RunInterstitialAds();
}

void AdManager::RunBannerAds() {
    BannerAnchor::SetBannerActive(true);
    BannerInst->Initialize();
    if (!BannerInst->IsLoadable()) return;
    BannerInst->Load([&banner = *BannerInst](bool success) {
        Debugger::Log(
            "BannerInst.Load::Callback from AdManager.RunBannerAds::success:{0},BannerInst.IsLoaded:{1}, "
            "BannerInst.IsHidden:{2}",
            BoolText(success), BoolText(banner.IsLoaded()), BoolText(banner.IsHidden()));
        // HideBanner may have been called while the ad was loading. Without the last check the
        // banner would appear all the same.
        if (success && banner.IsLoaded() && !banner.IsHidden()) banner.Show();
    });
}

void AdManager::RunInterstitialAds() {
    if (InterstitialInst && InterstitialInst->IsLoadable()) InterstitialInst->Load({});
}

void AdManager::RunVideoAds() {
    if (VideoInst && VideoInst->IsLoadable()) VideoInst->Load({});
}

void AdManager::Stop() {
    Debugger::Log("AdManager.Stop");
    // The flag is cleared first, so IsBannerShown answers no even if Destroy throws, a second Stop
    // only warns, and a later Run is accepted again.
    if (!std::exchange(running, false)) return Debugger::Warning("AdManager.Stop AdManager is not running..");
    try {
        if (useBanner && BannerInst) BannerInst->Destroy();
    } catch (const std::exception& error) {
        Debugger::Assert(false, fmt::format("AdManager.Stop BannerDestory failed msg:{}", error.what()));
    }
}

void AdManager::SetAdsMuted(bool muted) {
    if (Debugger::Assert(mediationHelper != nullptr, "AdManager.SetAdsMuted mediationHelper is null"))
        mediationHelper->SetAdsMuted(muted);
}

int AdManager::GetBannerHeightInPixel() {
    Debugger::Assert(mediationHelper != nullptr, "AdManager.GetBannerHeightInPixel mediationHelper is null");
    // Zero while the helper or the configuration is missing.
    return mediationHelper && config ? mediationHelper->GetBannerHeightInPixel(config->bannerSize) : 0;
}

// Does not start a load. If the banner is still loading, the call is only logged, and the callback
// in RunBannerAds shows the banner later unless it is hidden by then.
void AdManager::ShowBanner() {
    if (!Debugger::Assert(BannerInst != nullptr, "AdManager.ShowBanner : Banner Instance is null")) return;
    if (!BannerInst->IsLoaded()) return Debugger::Log("AdManager.ShowBanner : The banner hasn't loaded yet!");
    BannerInst->Show();
}

void AdManager::HideBanner() {
    if (Debugger::Assert(BannerInst != nullptr, "AdManager.HideBanner : Banner Instance is null")) BannerInst->Hide();
}

void AdManager::BannerReload() {
    // Stop destroys the banner but keeps the object, so without this check a reload could reach a
    // destroyed banner.
    if (!running) return Debugger::Log("AdManager.BannerReload Running is false");
    if (BannerInst) BannerInst->Reload();
}
