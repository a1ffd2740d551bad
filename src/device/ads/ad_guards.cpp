/*
 * Runs two watchdogs for full-screen ads, each a single object made on first use. The checker
 * waits out its limit and, if an ad is still up and a listener is set, shows an alert whose answer
 * goes to that listener. The killer waits the given seconds, presses back on the ad and reports.
 * Both look for the ad only when the wait is over.
 */
#include "device/ads/ad_guards.h"

#include "device/ads/house_ads.h"
#include "device/alert.h"
#include "device/base/journal.h"
#include "engine/tasks/waits.h"
#include "engine/time/clock.h"

namespace device {
namespace {

class DesktopAdsChecker final : public AdsChecker {
public:
    void ready() override {
        Journal::Record("adsChecker.ready");
        watch.Renew();
        StartRoutine(watch, Watch());
    }

    void setDurationLimit(int64_t milliseconds) override {
        Journal::Record("adsChecker.setDurationLimit", {std::to_string(milliseconds)});
        limit = std::chrono::milliseconds(milliseconds);
    }

    void setDescription(const std::string& text) override { description = text; }
    void setListener(std::shared_ptr<NativeInterfaceListener> newListener) override { listener = newListener; }

private:
    Routine Watch() {
        const Stopwatch shown = Stopwatch::Started();
        // At least one frame passes, even with a limit of 0. The limit is read again on each
        // frame, so setDurationLimit() also affects a watch that is running.
        do {
            co_await NextFrame{};
        } while (shown.Elapsed() < limit);
        if (FullScreenAdWindow() && listener) Ask();
    }

    void Ask() const {
        // The callback holds its own copy of the listener, so the answer goes to the one that was
        // set when the alert opened.
        Alert{"Advertisement", description, "Ok", "Cancel"}.Show([asker = listener](const auto& label) {
            label ? asker->alertButtonClicked(*label) : asker->alertButtonCanceled();
        });
    }

    TimeSpan limit{30};
    std::string description = "This ad is taking a long time. Report it?";
    std::shared_ptr<NativeInterfaceListener> listener;
    Scope watch;
};

class DesktopAdsKiller final : public AdsKiller {
public:
    void reserveKillAds(int64_t waitSeconds, std::shared_ptr<AdsKillerListener> killerListener,
                        std::shared_ptr<NativeInterfaceListener>) override {
        Journal::Record("adsKiller.reserveKillAds", {std::to_string(waitSeconds)});
        CallLater(Owner::App(), static_cast<float>(waitSeconds), [killerListener] {
            // Completion is reported with or without an ad, so the caller isn't left waiting when
            // the ad has already closed.
            if (SystemWindow* ad = FullScreenAdWindow()) ad->backPressed.Raise();
            killerListener->complete();
        });
    }
};

}  // namespace

AdsChecker& AdsChecker::Get() {
    static DesktopAdsChecker checker;
    return checker;
}

AdsKiller& AdsKiller::Get() {
    static DesktopAdsKiller killer;
    return killer;
}

}  // namespace device
