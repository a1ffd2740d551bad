#pragma once

#include "ads/units/ad_units.h"
#include "device/ads/ads_sdk.h"

// What the interstitial and the rewarded video over the ads SDK have in common: loading ahead or on demand, retrying,
// silencing the game during a show, and the impression events.
class AdSdkFullScreenUnit : public Tracked {
public:
    virtual ~AdSdkFullScreenUnit() = default;

protected:
    // How a show ended.
    enum class Ending { Closed, NotLoaded, ShowFailed, LoadTimeout };

    struct Kind {
        Promotion::AdType type;
        device::AdsSdk::Format format;
        // How the log speaks of the unit, its ad and its show.
        const char *className, *adName, *showName;
    };

    AdSdkFullScreenUnit(Kind kind, std::string network, std::string key)
        : kind(kind), networkInConfig(std::move(network)), key(std::move(key)) {}

    bool CanLoad() const { return status == FullScreenStatus::None || status == FullScreenStatus::Init; }
    bool CanShow() const { return ad && ad->CanShowAd(); }
    void RequestAd();
    void BeginShow(const std::string& zone);
    // Reports the ending, then loads the next ad where ads are kept loaded.
    void FinishShow(Ending ending);
    void DestroyAd();

    virtual void LoadNext() = 0;
    virtual void OnLoadEnded(bool success) = 0;
    // Just before the SDK shows the ad, and once it is on screen.
    virtual void OnWillShow() {}
    virtual void OnOpened() = 0;
    virtual void OnImpressionRecorded() = 0;
    virtual void ReportClose(Ending ending) = 0;

    FullScreenStatus status = FullScreenStatus::None;
    std::string networkAdapterName = "unknown";
    std::string targetZone;
    // The impression was recorded, for an interstitial; the reward was earned, for a video.
    bool isSuccess = false;

private:
    void OnLoaded(std::shared_ptr<device::FullScreenAd> loaded);
    void OnLoadFailed(const std::optional<std::string>& error);
    void ListenToAd();
    void ShowWhenLoaded();
    void CheckShownOnTime();
    void ShowNow();
    void LogImpression(const char* step) const;

    Kind kind;
    std::string networkInConfig, key;
    std::shared_ptr<device::FullScreenAd> ad;
    // Ends with the ad and the request for it, so that no late report reaches their successors.
    Scope reports;
    // Ends with the next request, which takes its place.
    Scope retry;
    // Owns the deadline of a show that waits for its ad.
    Scope deadline;
    bool restrictAdsCanShow = false;
    double showInvokeTime = 0;
    bool wasAudioPaused = false;
};
