#pragma once

#include <string_view>

namespace Promotion {

enum class AdType { NONE, INTERSTITIAL, BANNER, VIDEO };
inline constexpr std::string_view kAdTypeNames[] = {"NONE", "INTERSTITIAL", "BANNER", "VIDEO"};
inline std::string_view NameOf(AdType type) { return kAdTypeNames[static_cast<int>(type)]; }

}  // namespace Promotion

// None stands for the store's usual size.
enum class AdSize { None, Banner, MediumRectangle, IABBanner, Leaderboard, SmartBanner, AdaptiveBanner };
inline constexpr std::string_view kAdSizeNames[] = {"None",        "Banner",      "MediumRectangle", "IABBanner",
                                                    "Leaderboard", "SmartBanner", "AdaptiveBanner"};

// The adapter of the ad network that supplies the units.
class IMediationHelper {
public:
    virtual ~IMediationHelper() = default;

    virtual void Initialize() = 0;
    virtual void SetAdsMuted(bool muted) = 0;
    virtual int GetBannerHeightInPixel(AdSize size) = 0;
};

// Whether the ad manager starts the adapter within its own start-up or a frame later.
enum class MediationInitTiming { OnCreated, OnFirstFrame };
