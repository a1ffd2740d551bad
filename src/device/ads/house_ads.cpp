/*
 * Draws the house ads: a banner strip under a root with its own camera, and full-screen pages in
 * system windows. Interstitial and rewarded ads share one page, to which the rewarded one adds a
 * gauge that counts down and then grants the reward. The latest page is remembered, so that
 * FullScreenAdWindow() can tell whether it is still up. A page doesn't close itself: its button
 * raises `backPressed`, and the subscriber closes the window.
 */
#include "device/ads/house_ads.h"

#include <fmt/format.h>

#include "device/system.h"
#include "engine/tasks/waits.h"
#include "engine/time/clock.h"
#include "style/kit.h"

namespace device {
namespace {

using namespace style;

constexpr float kVideoSeconds = 5;

Handle<SystemWindow> latestWindow;

void AddAdTag(SceneObject& parent, Place at, std::string text, float width) {
    SceneObject& tag = AddPlate(parent, at, {width, 0.56f}, kGold, 0.16f).Object();
    AddLabel(tag, std::move(text), {}, Heading().Sized(kSmallestText));
}

// Gives the app's icon.
SceneObject& AddPoster(SceneObject& page, const HouseApp& app) {
    AddRays(page, {0, 2.6f}, 20, kWhite.WithAlpha(0.16f));
    AddTwinkles(page, {0, 2.6f}, {9, 7});
    Card& card = AddCard(page, {0, 2.6f}, Vec2(5));
    AddAppIcon(card.Object(), app, {}, 4.5f);
    AddLabel(page, app.title, {0, -1.3f}, Title().Sized(1).Light().Fitted(10));
    AddLabel(page, app.tagline, {0, -2.5f}, Heading().Light().Fitted(10));
    AddButton(page, {0, -4.6f},
              {.caption = "Learn more", .hue = Hue::Paper, .onClick = [&app] { System::Get().OpenLink(app.Link()); }});
    return card.Object();
}

SystemWindow& OpenPage(std::string name, const HouseApp& app) {
    SystemWindow& window = SystemWindow::Open(std::move(name), {.backdrop = Mix(ShadeOf(app.hue), kNight, 0.35f)});
    latestWindow = window;
    SceneObject& page = window.Content();
    // AddPoster() returns the card that holds the icon, so only that pulses while the title,
    // tagline and button keep still.
    AddPoster(page, app).ScaleTo(1.05f, 1.2f).SetEase(Ease::InOutSine).Loops(Tween::kForever, LoopType::Yoyo);
    AddAdTag(AddAnchor(page, Pivot::TopLeft, {2.1f, -1}), {}, "Advertisement", 3.2f);
    AddLabel(AddAnchor(page, Pivot::Bottom, {0, 0.9f}), "More games from Kestrova", {}, Note().Light());
    // Takes the same path as the back key, so that the ad which owns the window can report the
    // close.
    AddIconButton(AddAnchor(page, Pivot::TopRight, {-1, -1}), {},
                  {.name = "close_ad", .icon = "icon_close", .hue = Hue::Paper, .onClick = [&window] {
                       window.backPressed.Raise();
                   }});
    return window;
}

// Counts unscaled time, so that a game paused through its time scale doesn't hold up the reward.
// The remaining time is rounded up: after 3.2 s, 1.8 s remain and the label says 2, and it doesn't
// reach 0 before the reward. The page stays open afterwards.
Routine PlayVideo(Handle<Gauge> progress, Action onRewardEarned) {
    for (float played = 0; played < kVideoSeconds; played += Time::UnscaledDelta()) {
        progress->SetShare(played / kVideoSeconds);
        progress->label->SetText(fmt::format("Reward in {} s", std::ceil(kVideoSeconds - played)));
        co_await NextFrame{};
    }
    progress->SetShare(1);
    progress->label->SetText("Reward earned! Close to collect it.");
    onRewardEarned();
}

}  // namespace

SceneObject& AddAppIcon(SceneObject& parent, const HouseApp& app, Place at, float side) {
    SceneObject& icon = parent.AddChild("icon", at);
    const Color shade = ShadeOf(app.hue);
    // The last argument follows the side up to a cap: the banner's 0.98 gives 0.196, while the
    // poster's 4.5 would give 0.9 and gets 0.36.
    AddPlate(icon, {}, Vec2(side), Mix(shade, kWhite, 0.62f), std::min(side * 0.2f, 0.36f)).bottomTint =
        Mix(shade, kWhite, 0.6f);
    AddIcon(icon, fmt::format("app_{}", app.repository), {}, side * 0.72f);
    return icon;
}

// Both the strip and GetBannerHeightInPixel() use this, so the height that is reported matches the
// one that is drawn.
float BannerHeight(BannerSize size) {
    // In the proportions of the usual 250, 60, 90 and 50 points.
    switch (size) {
        case BannerSize::MediumRectangle: return 5 * kBannerHeight;
        case BannerSize::IABBanner: return 1.2f * kBannerHeight;
        case BannerSize::Leaderboard: return 1.8f * kBannerHeight;
        // Banner, SmartBanner and AnchoredAdaptive share the base height.
        default: return kBannerHeight;
    }
}

SceneObject& BuildBanner(const HouseApp& app, float height, bool isAtBottom, Action onClick) {
    const Building building;
    SceneObject& root = SceneObject::Create("BannerAd");
    root.KeepAcrossScenes();
    // A filled banner must not appear before HouseBanner::Show() activates it.
    root.SetActive(false);
    root.AddChild("cam").Add<Camera>().depth = BannerView::kDepth;

    // Moves the centre inwards by half the height, so that the strip's edge meets the screen's: a
    // height of 1.2 gives 0.6 at the bottom and -0.6 at the top.
    SceneObject& strip = AddAnchor(root, isAtBottom ? Pivot::Bottom : Pivot::Top, {0, height / (isAtBottom ? 2 : -2)});
    strip.SetName("banner_ad");
    const Vec2 size(Camera::kDesignSize.x, height);
    MakeTouchable(strip, size, std::move(onClick));
    AddSprite(strip, "white", {}, size, kPaper);
    AddAppIcon(strip, app, {-4.85f, 0}, 0.98f);
    AddLabel(strip, app.title, {-4.1f, 0.24f}, Heading().Sized(0.42f).Left());
    AddLabel(strip, app.tagline, {-4.1f, -0.26f}, Note().Sized(kSmallestText).Left());
    AddAdTag(strip, {4.85f, 0}, "Ad", 0.95f);
    return root;
}

SystemWindow& OpenInterstitialAd(const HouseApp& app) { return OpenPage("InterstitialAd", app); }

SystemWindow& OpenRewardedAd(const HouseApp& app, Action onRewardEarned) {
    SystemWindow& window = OpenPage("RewardedAd", app);
    Gauge& progress = AddGauge(window.Content(), {0, -7}, {8.6f, 0.9f});
    progress.StartRoutine(PlayVideo(progress, std::move(onRewardEarned)));
    return window;
}

// The handle is tested first, because the window may be gone since it was opened. Only the latest
// page counts, so a newer ad takes the place of an older one here.
SystemWindow* FullScreenAdWindow() { return latestWindow && latestWindow->IsActive() ? latestWindow.Get() : nullptr; }

}  // namespace device
