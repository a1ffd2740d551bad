#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/event.h"

namespace device {

enum class BannerSize { Banner, MediumRectangle, IABBanner, Leaderboard, SmartBanner, AnchoredAdaptive };

struct AdRequest {
    std::map<std::string, std::string> extras;
};

// Who served an ad.
struct AdResponse {
    std::string mediationAdapterClassName, responseId;
};

// What one impression earned.
struct AdValue {
    enum class Precision { Unknown, Estimated, PublisherProvided, Precise };
    static constexpr std::string_view kPrecisionNames[] = {"Unknown", "Estimated", "PublisherProvided", "Precise"};

    int64_t micros = 0;
    Precision precision = Precision::Unknown;
    std::string currencyCode;
};

// An ad leaves the screen, and reports nothing more, when it is destroyed.
class Ad {
public:
    virtual ~Ad() = default;

    AdResponse response;
    // Its content covered the game, and gave it back.
    Event<> opened, closed;
    Event<const AdValue&> paid;
};

class BannerView : public Ad {
public:
    // Above all of the game, and below system windows.
    static constexpr float kDepth = 980;

    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

    Event<> loaded;
    Event<const std::string&> loadFailed;
};

// Can be shown once.
class FullScreenAd : public Ad {
public:
    virtual bool CanShowAd() const = 0;
    // Only a rewarded ad calls back, ahead of its close.
    virtual void Show(Action onRewardEarned) = 0;

    Event<> impressionRecorded;
    Event<const std::string&> showFailed;
};

// The mobile ads SDK. The desktop's serves house ads: a strip named "BannerAd", and the system windows "InterstitialAd"
// and "RewardedAd", which the button "close_ad" or the back key closes. The video earns its reward after 5 s.
//
// Scripted calls:
// - "ads.initialize": the seconds that it takes.
// - "ads.loadBanner", ".loadInterstitial" and ".loadRewarded": fill, nofill, empty (neither an ad nor an error), never,
//   or the seconds that a slow load takes.
// - "ads.show": fail; complete or cancel, where the ad closes by itself at once; lost, where it does so unreported.
// - "ads.revenue": the micros that an impression pays, and optionally their precision, as in "12500 Estimated".
class AdsSdk {
public:
    enum class Format { Interstitial, Rewarded };
    struct InitializationStatus {
        // Whether each is ready, by its name.
        std::map<std::string, bool> adapters;
    };
    using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd> ad, std::optional<std::string> error)>;

    static AdsSdk& Get();
    virtual ~AdsSdk() = default;

    virtual void Initialize(std::function<void(const InitializationStatus&)> onComplete) = 0;
    virtual void SetiOSAppPauseOnBackground(bool pauses) = 0;
    virtual void SetApplicationVolume(float volume) = 0;
    virtual void SetApplicationMuted(bool isMuted) = 0;

    // Hidden until it is loaded and shown.
    virtual std::unique_ptr<BannerView> CreateBanner(const std::string& key, BannerSize size, bool isAtBottom) = 0;
    virtual void Load(Format format, const std::string& key, const AdRequest& request, LoadCallback onLoaded) = 0;

    // The publisher's wrapper class com.kestrova.externallibwrapper.AdSdkHelper.
    virtual int GetBannerHeightInPixel(BannerSize size) = 0;
};

}  // namespace device
