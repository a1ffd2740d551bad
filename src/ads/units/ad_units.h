// The three kinds of ad that the ad manager works with. An ad network supplies them by adding a factory to each kind's
// `CreateInstance` from a start-up hook; all factories run, and the last one's answer counts.
#pragma once

#include <memory>

#include "ads/ad_types.h"
#include "engine/base/guard.h"
#include "platform/util/callback_list.h"

using AdLoadCallback = std::function<void(bool success)>;
using PlacementIds = std::vector<std::string>;
// The stages that full-screen units share. AdSdkVideoImpl enters Init in Initialize, counts as
// loaded only in Loaded, and lets a missing close report end the show only in Show.
enum class FullScreenStatus { None, Init, Loading, Loaded, Show };

// The base for the full-screen listeners, which add their show and close callbacks to it.
struct AdManagerCallbackListener {
    AdLoadCallback OnAdLoad;
};

// Callers own the unit through the pointer from Create. The public queries are not virtual; a
// network's class answers them by overriding the protected Impl methods.
class Banner {
public:
    using Factory = std::unique_ptr<Banner>(const std::string& network, bool bannerOnBottom, const std::string& key,
                                            AdSize size);
    static constexpr auto AdType = Promotion::AdType::BANNER;
    // One list for the whole program, because the member is inline. Factories must be in it before
    // Create is called, or Create fails its assertion and has no unit to return.
    static inline CallbackList<Factory> CreateInstance;

    // Null when no factory answers.
    static std::unique_ptr<Banner> Create(const std::string& network, const std::string& key, AdSize size,
                                          bool bannerOnBottom);
    // Virtual because units are destroyed through a pointer to this base class.
    virtual ~Banner() = default;

    virtual void Reload() = 0;
    virtual void Initialize() = 0;
    // Without a callback, the one given before stays.
    virtual void Load(AdLoadCallback callback) = 0;
    virtual int GetBannerHeightInPixel() = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
    virtual void Hide() = 0;

    bool IsVisible() const { return IsVisibleImpl(); }
    bool IsLoadable() const { return IsLoadableImpl(); }
    bool IsLoaded() const { return IsLoadedImpl(); }
    bool IsHidden() const { return IsHiddenImpl(); }

protected:
    virtual bool IsVisibleImpl() const = 0;
    virtual bool IsLoadableImpl() const = 0;
    virtual bool IsLoadedImpl() const = 0;
    virtual bool IsHiddenImpl() const = 0;

    // Create writes this after the factory has returned. A constructor that needs the position
    // must take it from the factory's argument, since it would read true here even for a banner at
    // the top.
    bool bannerOnBottom = true;
    // Kept between loads, which is how a Load without a callback can still report to the earlier
    // one.
    AdManagerCallbackListener admanagerCallback;
};

class Interstitial {
public:
    enum class Result { CLICKED, CLOSED, SHOW_FAILED, NOT_POSSIBLE_TO_SHOW, NOT_LOADED };
    using Status = FullScreenStatus;
    using CloseCallback = std::function<void(Result)>;
    using Factory = std::unique_ptr<Interstitial>(const std::string& network, const std::string& key,
                                                  const PlacementIds& placementIds);
    struct AdManagerInterstitialCallbackListener : AdManagerCallbackListener {
        Action OnAdShown;
        CloseCallback OnAdClosed;
    };
    static constexpr auto AdType = Promotion::AdType::INTERSTITIAL;
    static inline CallbackList<Factory> CreateInstance;

    // Null when no factory answers, so the result needs a check before use.
    static std::unique_ptr<Interstitial> Create(const std::string& network, const std::string& key,
                                                const PlacementIds& placementIds);
    virtual ~Interstitial() = default;

    virtual void Initialize() = 0;
    virtual void Load(AdLoadCallback callback) = 0;
    // Every show ends in one close report.
    virtual void Show(const std::string& zone, Action onShown, CloseCallback onClosed) = 0;
    virtual void Destroy() = 0;
    virtual std::string GetNetworkAdapterName() const = 0;

    // Asked for a given zone, whereas a video's IsLoaded takes none.
    bool IsLoaded(const std::string& zone) const { return IsLoadedImpl(zone); }
    bool IsLoadable() const { return IsLoadableImpl(); }

protected:
    virtual bool IsLoadedImpl(const std::string& zone) const = 0;
    virtual bool IsLoadableImpl() const = 0;

    AdManagerInterstitialCallbackListener admanagerCallback;
};

// A video that the player chooses to watch for a reward.
class Video {
public:
    // In AdSdkVideoImpl, an ad that closes gives COMPLETE_SHOW if it succeeded and USER_CANCELED
    // if not. An ending by load timeout gives LOAD_TIMEOUT, and other endings give SHOW_FAILED.
    enum class Result { COMPLETE_SHOW, USER_CANCELED, SHOW_FAILED, NOT_POSSIBLE_TO_SHOW, LOAD_TIMEOUT };
    using Status = FullScreenStatus;
    using CloseCallback = std::function<void(Result)>;
    using Factory = std::unique_ptr<Video>(const std::string& network, const std::string& key,
                                           const PlacementIds& placementIds);
    struct AdManagerVideoCallbackListener : AdManagerCallbackListener {
        Action OnAdShown;
        // Hears every close, with or without a reward.
        CloseCallback OnRewarded;
    };
    static constexpr auto AdType = Promotion::AdType::VIDEO;
    static inline CallbackList<Factory> CreateInstance;

    // Null when no factory answers. On success the key is also stored as zoneId.
    static std::unique_ptr<Video> Create(const std::string& network, const std::string& key,
                                         const PlacementIds& placementIds);
    virtual ~Video() = default;

    virtual void Destroy() = 0;
    virtual void Initialize() = 0;
    virtual void Load(AdLoadCallback callback) = 0;
    // AdSdkVideoImpl keeps the earlier callback for an argument that is empty. It clears the close
    // callback as it reports, so one callback hears at most one close.
    virtual void Show(const std::string& zone, Action onShown, CloseCallback onClosed) = 0;
    virtual std::string GetNetworkAdapterName() const = 0;

    bool IsLoaded() const { return IsLoadedImpl(); }
    bool IsLoadable() const { return IsLoadableImpl(); }
    // Separate from IsLoaded: AdSdkVideoImpl answers this with CanShow() and the other by
    // comparing its status with Loaded.
    bool IsAvailable() const { return IsAvailableImpl(); }

    // The key that it was created with.
    std::string zoneId;

protected:
    virtual bool IsLoadedImpl() const = 0;
    virtual bool IsLoadableImpl() const = 0;
    virtual bool IsAvailableImpl() const = 0;
    // Passes the request to the resolver from the source file, because the resolver's header
    // includes this one. The resolver is shared by all videos, and a request made while an earlier
    // one still waits for the resume is dropped.
    static void RegisterClosedCallbackSafeResolver(CloseCallback callback, Result result, float delay);

    AdManagerVideoCallbackListener admanagerCallback;
};
