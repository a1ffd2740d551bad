// When a full-screen ad may come, and its way from the screen lock to its one close report.
#include "ads/ad_manager.h"
#include "ads/guards/ads_checker.h"
#include "ads/guards/ads_killer.h"
#include "ads/units/video_closed_resolver.h"
#include "analytics/actions/action_event_manager.h"
#include "analytics/analytics_helper.h"
#include "engine/time/clock.h"
#include "modules/lock/screen_lock.h"
#include "platform/application_util.h"
#include "platform/diagnostics/debugger.h"

namespace {

// Lets the player lift their finger before the ad is under it.
constexpr float kInterstitialLeadIn = 1;
// Whoever sat through this much of a video has earned its reward.
constexpr double kWatchedEnoughSeconds = 30;

bool Refuse(std::string_view reason) {
    Debugger::Log(reason);
    return false;
}

// A zero or negative value is logged as an error and the earlier limit stays in force.
void SetLimit(int64_t& limit, int64_t ms, std::string_view operation) {
    if (ms <= 0)
        return Debugger::Error("[promotion-base] AdManager :: {} : wrong parameter. ms is must greater than 0",
                               operation);
    limit = ms;
}

}  // namespace

void AdManager::SkipInterstitial(float seconds) {
    Debugger::Log("AdManager.SkipInterstitialForSeconds : {}", seconds);
    // The end is a point on the real-time clock, and a later call replaces it even with an earlier
    // one: 30 seconds asked for at 100 gives 130, and 5 more asked for at 110 brings it back to
    // 115.
    timeOfEndSkip = Time::Real() + seconds;
}

bool AdManager::IsPossibleToShowInterstitial(const std::string& zone, bool isEnter) {
    if (adAllowedStatus == AdAllowedType::PROHIBITED) return false;
    if (!running) {
        Debugger::Warning("AdManager.IsPossibleToShowInterstitial Running is false");
        return false;
    }
    // Reading the flag also clears it, so it is good for one refusal. Merely asking uses it up,
    // while the two returns above leave it set for a later call.
    if (std::exchange(skipInterstitial, false)) return Refuse("Flag skipInterstitial is true.");
    // `pendingSince` holds a value from BeginShow until EndShow has reported, which keeps a second
    // ad from starting over the first.
    if (!useInterstitial || pendingSince) return false;
    if (!Debugger::Assert(InterstitialInst != nullptr,
                          "AdManager.IsPossibleToShowInterstitial InterstitialInst is null") ||
        !Debugger::Assert(config.has_value(), "AdManager.IsPossibleToShowInterstitial configuration is null"))
        return false;

    const std::string query = fmt::format("AdManager.IsPossibleToShowInterstitial({0}, {1})", zone, BoolText(isEnter));
    if (!IsTimeToShow(zone, isEnter)) return Refuse(query + " not time to show");
    // Under RESTRICTED the load state is not asked, so ShowInterstitial may go on to call Show on
    // a unit that has nothing loaded.
    if (adAllowedStatus == AdAllowedType::RESTRICTED || InterstitialInst->IsLoaded(zone)) return true;
    return Refuse(query + " not loaded");
}

const InterstitialZone* AdManager::IsTimeToShow(const std::string& zone, bool isEnter) const {
    Debugger::Assert(!zone.empty(), "AdManager.IsTimeToShow zoneName is null");
    const double now = Time::Real();
    if (timeOfEndSkip > now || !config) return nullptr;

    const InterstitialZone* match = config->GetZoneByCondition(zone, isEnter);
    if (!match) {
        Debugger::Log("AdManager.IsTimeToShow no zone({0},{1}) matched. ", zone, BoolText(isEnter));
        return nullptr;
    }
    // The comparison is strict. With a last ad at 100 and an interval of 60, a call at 160 is
    // still refused and the first moment after it passes. EndShow sets the time for both ad types,
    // so a counted video puts off the next interstitial too.
    if (now - lastDisplayTime > match->Interval) return match;
    Debugger::Log("AdManager.IsIntervalPassed fail. {} Wait for more {:g} seconds", zone,
                  lastDisplayTime + match->Interval - now);
    return nullptr;
}

// Both guards are optional and are set up afresh for each show. The alert callback holds the unit
// by reference, so the unit has to outlive it, while the zone is copied.
template <class Unit>
void AdManager::ArmGuards(Unit& unit, const std::string& zone, int64_t limit, Action onKilled) {
    if (useAdsChecker) {
        AdsChecker::Ready();
        AdsChecker::SetDurationLimit(limit);
        AdsChecker::SetAlertCallback([&unit, zone](bool answer) {
            AnalyticsHelper::LogEvent("AdsChecker",
                                      {BoolText(answer), NameOf(Unit::AdType), zone, unit.GetNetworkAdapterName()});
        });
    }
    if (useAdsKiller) {
        AdsKiller::ReserveKillAds(adsKillerWaitSeconds, [this, onKilled] {
            // One firing uses up the reservation, and it is cleared before the close runs. If the
            // killer does not fire, the flag stays set and arms the next show as well.
            useAdsKiller = false;
            onKilled();
        });
    }
}

void AdManager::ShowInterstitial(const std::string& zone, bool isEnter, Interstitial::CloseCallback onClose) {
    using enum Interstitial::Result;
    Debugger::Assert(!zone.empty(), "AdManager.ShowInterstitial zone is null");
    // A refusal takes no lock and changes no counter, because neither BeginShow nor EndShow runs
    // for it.
    if (!IsPossibleToShowInterstitial(zone, isEnter)) return CallbackNextFrame(onClose, NOT_POSSIBLE_TO_SHOW);

    BeginShow(AdType::INTERSTITIAL);
    videoAdShown = false;
    const Interstitial::CloseCallback close =
        WhileAlive(show, [this, onClose](Interstitial::Result result) { CloseInterstitial(result, onClose); });
    const auto onShown = [this] {
        OnShown.Raise(AdType::INTERSTITIAL);
        interAdShown = true;
    };
    // The killer ends the ad through the same `close` as the unit does. It reports CLOSED, so a
    // killed interstitial is added to the action count like one the player closed.
    ArmGuards(*InterstitialInst, zone, adsCheckerInterstitialLimit, [close] { close(CLOSED); });
    CallLater(show, kInterstitialLeadIn, [this, zone, onShown, close] {
        Debugger::Log("Called AdManager:ShowInterstitialAd");
        InterstitialInst->Show(zone, onShown, close);
    });
}

void AdManager::CloseInterstitial(Interstitial::Result result, const Interstitial::CloseCallback& onClose) {
    using enum Interstitial::Result;
    if (result == CLICKED || result == CLOSED) ActionEventManager::AddValue(AEO_Events::INTERSTITIAL, 1);
    Debugger::Log("Called AdManager:ShowInterstitialAd.CloseCallback");
    EndShow(AdType::INTERSTITIAL, [&] { CallIfSet(onClose, result); });
}

// Zones, intervals and the skip window do not hold videos back. A true answer is no promise
// either: ShowVideo also refuses while another ad is pending.
bool AdManager::IsPossibleToShowVideo() const {
    if (adAllowedStatus == AdAllowedType::PROHIBITED || !config) return false;
    if (!VideoInst) return Refuse("AdManager.IsPossibleToShowVideo video instance is null");
    return adAllowedStatus == AdAllowedType::RESTRICTED || VideoInst->IsLoaded();
}

void AdManager::ShowVideo(const std::string& zone, Video::CloseCallback onClose) {
    using enum Video::Result;
    Debugger::Assert(!zone.empty(), "AdManager.ShowVideo zone is null");
    Debugger::Assert(onClose != nullptr, "AdManager.ShowVideo onClose is null");
    if (pendingSince || !IsPossibleToShowVideo()) return CallbackNextFrame(onClose, NOT_POSSIBLE_TO_SHOW);

    BeginShow(AdType::VIDEO);
    const Video::CloseCallback close =
        WhileAlive(show, [this, zone, onClose](Video::Result result) { CloseVideo(result, zone, onClose); });
    const auto onShown = [this] {
        Debugger::Log("Called AdManager:ShowVideoAd.ShownCallback");
        OnShown.Raise(AdType::VIDEO);
    };
    // A killed video reports COMPLETE_SHOW, so the caller hears the same result as for a video
    // watched to its end.
    ArmGuards(*VideoInst, zone, adsCheckerVideoLimit, [close] { close(COMPLETE_SHOW); });
    Debugger::Log("Called AdManager:ShowVideoAd");
    VideoInst->Show(zone, onShown, close);
}

void AdManager::CloseVideo(Video::Result result, const std::string& zone, const Video::CloseCallback& onClose) {
    using enum Video::Result;
    AdManagerVideoClosedCallbackSafeResolver::SetResolved();
    // `result` is captured by reference, so the change to COMPLETE_SHOW further down reaches
    // onClose.
    const auto report = [&] { CallIfSet(onClose, result); };
    if (result == LOAD_TIMEOUT && adAllowedStatus == AdAllowedType::RESTRICTED) {
        Debugger::Log("Called AdManager:ShowVideoAd.CloseCallback [RestrictedAds]  Skipped because LoadTimeout");
        // Passing false leaves the impression count and the last display time alone, so this
        // timeout does not restart the interstitial interval.
        return EndShow(AdType::VIDEO, report, false);
    }

    // The time runs from BeginShow, not from the first picture of the video. Locked at 200 and
    // cancelled at 231, it makes 31 seconds and becomes COMPLETE_SHOW; cancelled at 229, it stays
    // USER_CANCELED. This must come before EndShow, which empties `pendingSince`.
    if (result == USER_CANCELED && Time::Real() - *pendingSince >= kWatchedEnoughSeconds) {
        AnalyticsHelper::LogEvent("UserCanceledRewardAds",
                                  {"USER_CANCELED", "VIDEO", zone, VideoInst->GetNetworkAdapterName()});
        result = COMPLETE_SHOW;
    }
    if (result == COMPLETE_SHOW) ActionEventManager::AddValue(AEO_Events::VIDEO, 1);
    Debugger::Log("Called AdManager:ShowVideoAd.CloseCallback");
    EndShow(AdType::VIDEO, report);
}

void AdManager::BeginShow(AdType type) {
    // Set before the event is raised, so a listener that asks for an ad is already refused.
    pendingSince = Time::Real();
    OnPrevShow.Raise(type);
    Core::ScreenLock::Lock(true, PlatformContext::AppDisplayName());
}

void AdManager::EndShow(AdType type, const Action& report, bool isCounted) {
    // Renewed first, so that callbacks tied to this show through WhileAlive are spent and a late
    // close from the unit or the killer is not reported again.
    show.Renew();
    Core::ScreenLock::Unlock();
    // The report runs with the screen unlocked but `pendingSince` still set, so an ad requested
    // from inside it is refused. OnClosed listeners come after the reset and may start one.
    RunGuarded(report);
    pendingSince.reset();
    if (isCounted) {
        Debugger::Log("AdManager.ImpressionCount : {}", ++impressionCount);
        // Taken at the close, so a zone's interval does not include the time the ad was on screen.
        lastDisplayTime = Time::Real();
        Debugger::Log("AdManager.LastDisplayTime : {:g}", lastDisplayTime);
    }
    OnClosed.Raise(type);
}

void AdManager::OnEnterFromApplicationPauseEvent() {
    using namespace ApplicationUtil;
    Debugger::Log("Admanager.OnEnterFromApplicationPauseEvent");
    if (!Debugger::Assert(IsGoogleStore() || IsAppleStore() || IsAmazonStore(),
                          "AdManager.OnEnterFromApplicationPauseEvent not supported Storetype"))
        return Debugger::Log("Admanager.OnEnterFromApplicationPauseEvent resume interstitial not available");
    // A set `videoAdShown` excuses one resume and is cleared by it. Otherwise ShowInterstitial
    // applies its usual tests, so the zone list needs a "resume" row with When IN.
    if (!std::exchange(videoAdShown, false)) TaskManager::DoNextFrame([this] { ShowInterstitial("resume", true); });
}

void AdManager::SetUseAdsChecker(bool use, const std::string& description) {
    useAdsChecker = use;
    if (!description.empty()) AdsChecker::SetDescription(description);
}

void AdManager::SetAdsCheckerInterstitialLimit(int64_t ms) {
    SetLimit(adsCheckerInterstitialLimit, ms, "SetAdsCheckerInterstitialLimit");
}

void AdManager::SetAdsCheckerVideoLimit(int64_t ms) { SetLimit(adsCheckerVideoLimit, ms, "SetAdsCheckerVideoLimit"); }

// Only stores the request. ArmGuards reads it at the next show, so an ad already on screen is not
// affected, and a second call replaces the wait.
void AdManager::ReserveKillAds(int waitSeconds) {
    useAdsKiller = true;
    adsKillerWaitSeconds = waitSeconds;
}
