/*
 * Serves house ads through the interface of the mobile ads SDK, with outcomes that a script can
 * set for each call. A load is journaled and answered through AnswerCall(): a banner fills itself
 * and raises its own events, while a full-screen ad is created only at that point and handed to
 * the callback. Once shown, an ad sends its events through AnswerLater(), wrapped in WhileAlive()
 * so that they depend on the ad still existing.
 */
#include "device/ads/ads_sdk.h"

#include <fmt/format.h>

#include "device/ads/house_ads.h"
#include "device/base/answers.h"
#include "device/base/journal.h"
#include "device/base/script.h"
#include "device/guid.h"
#include "device/system.h"
#include "engine/base/strings.h"
#include "engine/loop/application.h"

namespace device {
namespace {

constexpr char kAdapter[] = "HouseAdsAdapter";
constexpr char kNoFill[] = "No fill.";

// Banners and full-screen ads share one rotation: with five apps, the sixth call gives the first
// again. The reference points into a constant array, so callbacks may keep it.
const HouseApp& NextApp() {
    static size_t served = 0;
    return kHouseApps[served++ % std::size(kHouseApps)];
}

// Gives the scripted outcome after the time that it takes.
void AnswerCall(Owner owner, const std::string& call, std::function<void(const std::string& outcome)> answer) {
    const std::string outcome = Script::Outcome(call);
    if (outcome == "never") return;
    // The outcome is also read as the delay: "2.5" answers after 2.5 s, while a word such as
    // "nofill" is no number and waits 0 s.
    CallLater(owner, static_cast<float>(Strings::ToDouble(outcome).value_or(0)), [=] { answer(outcome); });
}

// The key comes first, then the extras in the order of their names, because a map keeps them
// sorted.
void RecordLoad(const std::string& call, const std::string& key, const AdRequest& request) {
    std::vector<std::string> arguments{key};
    for (const auto& [name, value] : request.extras) arguments.push_back(name + '=' + value);
    Journal::Record(call, arguments);
}

// House ads pay nothing, unless a test says so.
void ReportRevenue(const Ad& ad) {
    const auto words = Strings::Split(Script::Outcome("ads.revenue"), ' ');
    const auto micros = Strings::ToInt64(words.front());
    // Without a whole number in front, no paid event is raised at all.
    if (!micros) return;
    AdValue value{*micros, AdValue::Precision::Precise, "USD"};
    // The names must stay in the order of the enum, since the index becomes the value. "12500
    // Estimated" matches at 1; a lone "12500" is also the last word, matches no name and stays
    // Precise.
    for (size_t i = 0; i < std::size(AdValue::kPrecisionNames); ++i)
        if (words.back() == AdValue::kPrecisionNames[i]) value.precision = static_cast<AdValue::Precision>(i);
    ad.paid.Raise(value);
}

// The strip exists only after a load has filled it, so an earlier Show() is journaled but not
// remembered. A refill builds a new, inactive strip, which needs another Show().
class HouseBanner final : public BannerView, public Tracked {
public:
    HouseBanner(std::string key, BannerSize size, bool isAtBottom)
        : key(std::move(key)), size(size), isAtBottom(isAtBottom) {}
    ~HouseBanner() override {
        if (strip) strip->Destroy();
    }

    void LoadAd(const AdRequest& request) override {
        RecordLoad("ads.loadBanner", key, request);
        AnswerCall(*this, "ads.loadBanner", [this](const std::string& outcome) {
            // A banner has no event for an answer with neither ad nor error, so "empty" is
            // reported as a failure too.
            if (outcome == "nofill" || outcome == "empty") return loadFailed.Raise(kNoFill);
            Fill(NextApp());
            loaded.Raise();
        });
    }

    void Show() override {
        Journal::Record("ads.showBanner");
        if (!strip) return;
        strip->SetActive(true);
        // The exchange gives the old value, so only the first showing pays, however often the
        // banner is hidden and shown again.
        if (!std::exchange(wasSeen, true)) AnswerLater(WhileAlive(*this, [this] { ReportRevenue(*this); }));
    }

    void Hide() override {
        Journal::Record("ads.hideBanner");
        if (strip) strip->SetActive(false);
    }

private:
    void Fill(const HouseApp& app) {
        if (strip) strip->Destroy();
        response = {kAdapter, NewGuid()};
        strip = BuildBanner(app, BannerHeight(size), isAtBottom, WhileAlive(*this, [this, &app] { Visit(app); }));
    }

    void Visit(const HouseApp& app) {
        System::Get().OpenLink(app.Link());
        AnswerLater(WhileAlive(*this, [this] { opened.Raise(); }));
        LeaveApp(WhileAlive(*this, [this] { closed.Raise(); }));
    }

    std::string key;
    BannerSize size;
    bool isAtBottom;
    bool wasSeen = false;
    Handle<SceneObject> strip;
};

class HouseFullScreenAd final : public FullScreenAd, public Tracked {
public:
    explicit HouseFullScreenAd(AdsSdk::Format format) : isRewarded(format == AdsSdk::Format::Rewarded) {
        response = {kAdapter, NewGuid()};
    }
    ~HouseFullScreenAd() override {
        if (window) window->Close();
    }

    // Turns false at the first Show(), even if that one fails.
    bool CanShowAd() const override { return !wasShown; }

    void Show(Action onRewardEarned) override {
        Journal::Record(isRewarded ? "ads.showRewarded" : "ads.showInterstitial");
        const std::string outcome = Script::Outcome("ads.show");
        // The exchange stands before the test for "fail", so that it runs in either case: a
        // scripted failure uses up the ad, and a second Show() fails whatever the script says.
        if (std::exchange(wasShown, true) || outcome == "fail")
            return Later([this] { showFailed.Raise("The ad could not be shown."); });

        // The window has to exist before the back press below is queued. The reward callback is
        // wrapped as well, because the video calls it seconds later, when the ad may be gone.
        Open(WhileAlive(*this, onRewardEarned), outcome != "lost");
        Later([this] { opened.Raise(); });
        Later([this] { impressionRecorded.Raise(); });
        Later([this] { ReportRevenue(*this); });
        // Queued ahead of the back press, so that the reward comes before the close. A scripted
        // "complete" doesn't wait for the video, and "cancel" closes without this reward.
        if (outcome == "complete" && isRewarded) Later(onRewardEarned);
        if (outcome == "complete" || outcome == "cancel" || outcome == "lost")
            Later([this] { window->backPressed.Raise(); });
    }

private:
    void Later(Action report) { AnswerLater(WhileAlive(*this, std::move(report))); }

    void Open(Action onRewardEarned, bool reportsClose) {
        const HouseApp& app = NextApp();
        window = isRewarded ? OpenRewardedAd(app, std::move(onRewardEarned)) : OpenInterstitialAd(app);
        // The close button, the scripted close and the ads killer all arrive here through
        // `backPressed`, so the window is closed and reported in one place. For "lost" the window
        // goes but `closed` is not raised.
        window->backPressed.Subscribe(*this, [this, reportsClose] {
            window->Close();
            if (reportsClose) Later([this] { closed.Raise(); });
        });
    }

    bool isRewarded;
    bool wasShown = false;
    Handle<SystemWindow> window;
};

class HouseAdsSdk final : public AdsSdk {
public:
    void Initialize(std::function<void(const InitializationStatus&)> onComplete) override {
        Journal::Record("ads.initialize");
        // The adapter is reported ready whatever the outcome says. The script can only delay the
        // answer or, with "never", hold it back.
        AnswerCall(Owner::App(), "ads.initialize", [onComplete](const std::string&) {
            onComplete({.adapters = {{kAdapter, true}}});
        });
    }

    void SetiOSAppPauseOnBackground(bool pauses) override { Record("ads.setPauseOnBackground", pauses); }
    void SetApplicationVolume(float volume) override { Record("ads.setVolume", volume); }
    void SetApplicationMuted(bool isMuted) override { Record("ads.setMuted", isMuted); }

    std::unique_ptr<BannerView> CreateBanner(const std::string& key, BannerSize size, bool isAtBottom) override {
        return std::make_unique<HouseBanner>(key, size, isAtBottom);
    }

    void Load(Format format, const std::string& key, const AdRequest& request, LoadCallback onLoaded) override {
        const std::string call = format == Format::Rewarded ? "ads.loadRewarded" : "ads.loadInterstitial";
        RecordLoad(call, key, request);
        // The app owns the wait, because there is no ad yet that could. A null ad comes with an
        // error for "nofill" and without one for "empty".
        AnswerCall(Owner::App(), call, [format, onLoaded](const std::string& outcome) {
            if (outcome == "nofill") return onLoaded(nullptr, kNoFill);
            onLoaded(outcome == "empty" ? nullptr : std::make_shared<HouseFullScreenAd>(format), std::nullopt);
        });
    }

    // The smaller ratio is the scale at which the whole design area fits the display. With 100
    // pixels per unit across and 120 down, a height of 1.2 units gives 120 pixels.
    int GetBannerHeightInPixel(BannerSize size) override {
        const Vec2 pixelsPerUnit = Display::Size() / Camera::kDesignSize;
        return static_cast<int>(std::lround(BannerHeight(size) * std::min(pixelsPerUnit.x, pixelsPerUnit.y)));
    }

private:
    static void Record(std::string call, const auto& value) {
        Journal::Record(std::move(call), {fmt::to_string(value)});
    }
};

}  // namespace

AdsSdk& AdsSdk::Get() {
    static HouseAdsSdk sdk;
    return sdk;
}

}  // namespace device
