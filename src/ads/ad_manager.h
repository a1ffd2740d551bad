#pragma once

#include "ads/config/configuration.h"
#include "ads/units/ad_units.h"
#include "engine/base/event.h"
#include "platform/application_events.h"
#include "platform/module.h"
#include "platform/tasks/task_manager.h"

class SceneObject;

// What Run starts.
namespace AdManagerMode {
inline constexpr int Banner = 1, Interstitial = 16, Video = 256;
inline constexpr int All = Banner | Interstitial | Video;
}  // namespace AdManagerMode

// Shows the game's advertisements: the banner, interstitials at the zones where one is due, and rewarded videos.
// For the main thread. Its times are real time.
class AdManager final : public IModuleContext, public IGuiListener, public Tracked {
public:
    using AdType = Promotion::AdType;
    // ALL keeps ads loaded ahead. RESTRICTED, for devices with little memory, loads one only when it is to be shown.
    enum class AdAllowedType { PROHIBITED, RESTRICTED, ALL };

    static constexpr char Version[] = "4.0";
    // How long a RESTRICTED show waits for its ad.
    static constexpr float RestrictedAdShowingSec = 3;

    // Until start-up has initialised it, it has no units and every query answers no.
    static AdManager& Instance();
    static const std::optional<Promotion::Configuration>& Config() { return config; }
    static AdAllowedType AdAllowedStatus() { return adAllowedStatus; }
    static void SetMediationHelper(std::shared_ptr<IMediationHelper> helper, MediationInitTiming timing);
    // Whether or not the banner is up.
    static int GetBannerHeightInPixel();

    AdManager();
    void Initialize() override;
    void DrawGui() override;

    void Run(int newMode);
    // Takes the banner away and ends the interstitials. Rewarded videos stay available.
    void Stop();
    bool Running() const { return running; }
    void SetAdsMuted(bool muted);

    // Every close callback is called exactly once, and never inside the call.

    // Uses up the one-shot skip.
    bool IsPossibleToShowInterstitial(const std::string& zone, bool isEnter);
    // Null when the zone is unknown or not due.
    const InterstitialZone* IsTimeToShow(const std::string& zone, bool isEnter) const;
    void ShowInterstitial(const std::string& zone, bool isEnter, Interstitial::CloseCallback onClose = {});
    // From now, in place of any earlier skip.
    void SkipInterstitial(float seconds);
    void SkipInterstitialOnce() { skipInterstitial = true; }
    bool InterstitialAdShown() const { return interAdShown; }

    bool IsPossibleToShowVideo() const;
    // The zone only labels the analytics events.
    void ShowVideo(const std::string& zone, Video::CloseCallback onClose);
    bool VideoAdShown() const { return videoAdShown; }
    void SetVideoAdShown(bool isShown) { videoAdShown = isShown; }

    void ShowBanner();
    void HideBanner();
    // Whether the banner, and the dark strip behind it, lie across the bottom of the window.
    bool IsBannerShown() const { return running && BannerInst && BannerInst->IsVisible(); }
    void BannerReload();

    // The watchdog and the killer are off until they are asked for here.
    void SetUseAdsChecker(bool use, const std::string& description = {});
    void SetAdsCheckerInterstitialLimit(int64_t ms);
    void SetAdsCheckerVideoLimit(int64_t ms);
    void ReserveKillAds(int waitSeconds);

    bool HasDisplayedFullScreen() const { return InterstitialInst || VideoInst; }
    int ImpressionCount() const { return impressionCount; }

    // Of full-screen ads.
    Event<AdType> OnPrevShow, OnShown, OnClosed;

    std::unique_ptr<Video> VideoInst;
    std::unique_ptr<Banner> BannerInst;
    std::unique_ptr<Interstitial> InterstitialInst;

private:
    template <class Callback, class Value>
    static void CallbackNextFrame(Callback callback, Value value) {
        if (callback) TaskManager::DoNextFrame([callback, value] { callback(value); });
    }

    static void ChooseAllowedStatus();
    static void StartMediationIf(MediationInitTiming timing);
    void CreateAdsInstance();
    void CreateBannerBG();
    void RunBannerAds();
    void RunInterstitialAds();
    void RunVideoAds();
    void OnEnterFromApplicationPauseEvent();

    void BeginShow(AdType type);
    template <class Unit>
    void ArmGuards(Unit& unit, const std::string& zone, int64_t limit, Action onKilled);
    void CloseInterstitial(Interstitial::Result result, const Interstitial::CloseCallback& onClose);
    void CloseVideo(Video::Result result, const std::string& zone, const Video::CloseCallback& onClose);
    void EndShow(AdType type, const Action& report, bool isCounted = true);

    static inline std::optional<Promotion::Configuration> config;
    static inline AdAllowedType adAllowedStatus = AdAllowedType::ALL;
    static inline std::shared_ptr<IMediationHelper> mediationHelper;
    static inline MediationInitTiming mediationInitTiming = MediationInitTiming::OnCreated;

    int mode = AdManagerMode::All;
    bool useVideo = false, useInterstitial = false, useBanner = false;
    bool running = false;
    Handle<SceneObject> bannerBg;

    bool useAdsChecker = false, useAdsKiller = false;
    int adsKillerWaitSeconds = 60;
    int64_t adsCheckerInterstitialLimit = 30000, adsCheckerVideoLimit = 60000;

    // Owns the callbacks of the pending show, so that only its first close report counts.
    Scope show;
    std::optional<double> pendingSince;
    int impressionCount = 0;
    bool videoAdShown = false, interAdShown = false;
    bool skipInterstitial = false;
    double lastDisplayTime = -1000, timeOfEndSkip = 0;
};
