// What the desktop's ads look like: the publisher's own games, plainly labelled.
#pragma once

#include "device/ads/ads_sdk.h"
#include "device/base/system_window.h"
#include "style/palette.h"

namespace device {

struct HouseApp {
    std::string Link() const { return std::string("https://example.com/games/") + repository; }

    const char *repository, *title, *tagline;
    style::Hue hue;
};

inline constexpr HouseApp kHouseApps[] = {
    {"mothlantern", "Moth & Lantern", "Light the way home.", style::Hue::Violet},
    {"teacupharbor", "Teacup Harbor", "Small boats, big voyages.", style::Hue::Blue},
    {"burrowbakery", "Burrow Bakery", "Warm bread for the whole wood.", style::Hue::Orange},
    {"snailpostrally", "Snail Post Rally", "Every letter arrives. Eventually.", style::Hue::Green},
    {"kitekeeper", "Kite Keeper", "Catch the wind and climb.", style::Hue::Red},
};

SceneObject& AddAppIcon(SceneObject& parent, const HouseApp& app, Place at, float side);

// In world units.
float BannerHeight(BannerSize size);
// A root of its own, inactive.
SceneObject& BuildBanner(const HouseApp& app, float height, bool isAtBottom, Action onClick);

// Their close button raises the window's `backPressed`.
SystemWindow& OpenInterstitialAd(const HouseApp& app);
SystemWindow& OpenRewardedAd(const HouseApp& app, Action onRewardEarned);

// The system window of the full-screen ad that is up; null without one.
SystemWindow* FullScreenAdWindow();

}  // namespace device
