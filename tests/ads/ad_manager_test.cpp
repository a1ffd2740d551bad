/*
 * Runs the ad manager against scripted device ads and checks what a caller sees: which shows are
 * possible, which result a show reports, and whether the game gets its screen, time and sound
 * back. The fixture writes one interstitial zone and collects results in `closes` and `rewards`. A
 * typical test scripts the device's answers, starts the ads, asks for a show, lets time run and
 * ends the ad with the back key.
 */
#include <gmock/gmock.h>

#include "device/base/journal.h"
#include "engine/audio/audio_pause.h"
#include "engine/loop/application.h"
#include "engine/scene/scene_object.h"
#include "modules/kit/banner_anchor.h"
#include "modules/lock/screen_lock.h"
#include "platform/platform.h"
#include "support/ads.h"
#include "support/recorded_events.h"

using namespace test;
using device::Journal::Count;
using device::Script::Always;
using testing::ElementsAre;

namespace {

// Always loaded, and over only when the test says so: the house video pays too early for some rules to show.
struct EndlessVideo final : Video {
    void Destroy() override {}
    void Initialize() override {}
    void Load(AdLoadCallback) override {}
    // Keeps the callback instead of calling it, so that a test can end the video whenever it
    // likes, even twice.
    void Show(const std::string&, Action, CloseCallback onClosed) override { close = std::move(onClosed); }
    std::string GetNetworkAdapterName() const override { return "endless"; }
    bool IsLoadedImpl() const override { return true; }
    bool IsLoadableImpl() const override { return false; }
    bool IsAvailableImpl() const override { return true; }

    static inline CloseCallback close;
};

struct Ads : testing::Test {
    // Written before a test calls `StartAds`; a test that needs other zones overwrites it first.
    Ads() { PutResource("InterstitialZone", R"([{"Name": "zone", "When": 1, "Interval": 30}])"); }

    void ShowInterstitial() {
        ads.ShowInterstitial("zone", true, [this](Interstitial::Result result) { closes.push_back(result); });
    }
    void ShowVideo() {
        ads.ShowVideo("zone", [this](Video::Result result) { rewards.push_back(result); });
    }
    bool IsDue() { return ads.IsPossibleToShowInterstitial("zone", true); }
    static bool IsGameBack() { return !Core::ScreenLock::IsLock() && !Application::IsPaused() && !AudioPause::IsOn(); }

    AdManager& ads = AdManager::Instance();
    std::vector<Interstitial::Result> closes;
    std::vector<Video::Result> rewards;
};

TEST_F(Ads, AnInterstitialKeepsToItsZoneItsSkipsAndItsInterval) {
    StartAds();
    // Both are refused: one for its second argument, the other because zone names are
    // case-sensitive.
    EXPECT_FALSE(ads.IsPossibleToShowInterstitial("zone", false) || ads.IsPossibleToShowInterstitial("Zone", true));
    ads.SkipInterstitial(180);
    // The later skip replaces the longer one, or the zone would still be held back after 2.1
    // seconds.
    ads.SkipInterstitial(2);
    EXPECT_FALSE(IsDue());
    RunFor(2.1f);
    ads.SkipInterstitialOnce();
    // Asking uses up the single skip, so the same question gets a different answer the second
    // time.
    EXPECT_FALSE(IsDue());
    EXPECT_TRUE(IsDue());

    ShowInterstitial();
    // This show and the video are asked for while the first interstitial is up. They are refused
    // at once, which is why the refusal stands before CLICKED in `closes`.
    ShowInterstitial();
    ShowVideo();
    RunFor(2);
    PressBack();
    // The interval of 30 seconds runs from the close: 31.5 seconds after the show the zone is
    // still not due, and one second later it is.
    RunFor(29.5f);
    EXPECT_THAT(closes, ElementsAre(Interstitial::Result::NOT_POSSIBLE_TO_SHOW, Interstitial::Result::CLICKED));
    EXPECT_THAT(rewards, ElementsAre(Video::Result::NOT_POSSIBLE_TO_SHOW));
    EXPECT_FALSE(IsDue());
    RunFor(1);
    EXPECT_TRUE(IsDue());
}

TEST_F(Ads, EveryVideoEndsInOneReportAndGivesTheGameBack) {
    using enum Video::Result;
    StartAds();
    const struct {
        const char* outcome;
        float watched;
        // The house video pays after about 5 seconds, so 4.8 is a cancel and 5.2 a reward.
        Video::Result expected;
    } cases[] = {
        {"", 4.8f, USER_CANCELED}, {"", 5.2f, COMPLETE_SHOW}, {"fail", 0, SHOW_FAILED}, {"lost", 1, COMPLETE_SHOW}};
    for (const auto& c : cases) {
        Always("ads.show", c.outcome);
        rewards.clear();
        ShowVideo();
        RunFor(c.watched);
        PressBack();
        // Leaves time for a second report, which would break the match on one element, and for the
        // next video to become ready.
        RunFor(3);
        EXPECT_THAT(rewards, ElementsAre(c.expected)) << c.outcome << c.watched;
        EXPECT_TRUE(IsGameBack() && ads.IsPossibleToShowVideo()) << c.outcome;
    }
}

TEST_F(Ads, AVideoCancelledAfterThirtySecondsCountsAsWatchedOnce) {
    using enum Video::Result;
    auto& events = RecordedEvents::Add();
    StartAds().VideoInst = std::make_unique<EndlessVideo>();
    // The two times lie on either side of the 30 seconds from which a cancel counts as watched.
    for (const float watched : {29.8f, 30.1f}) {
        ShowVideo();
        RunFor(watched);
        EndlessVideo::close(USER_CANCELED);
        // A second close of the same video must change nothing: in the first round this
        // COMPLETE_SHOW would otherwise add a reward to the cancel.
        EndlessVideo::close(COMPLETE_SHOW);
    }
    EXPECT_THAT(rewards, ElementsAre(USER_CANCELED, COMPLETE_SHOW));
    // One event for two cancels, because the one at 30.1 seconds was turned into a completed show.
    EXPECT_THAT(events.Take("UserCanceled"),
                ElementsAre("UserCanceledRewardAds(v1=USER_CANCELED,v2=VIDEO,v3=zone,v4=endless)"));
}

TEST_F(Ads, RestoringTheWindowDuringAVideoIsNoResume) {
    StartAds();
    ShowVideo();
    Application::ReportPause(true);
    // The window's return must not lift the pause that the running ad needs, so the game stays
    // paused and no result arrives.
    Application::ReportPause(false);
    RunFor(3);
    EXPECT_TRUE(rewards.empty() && Application::IsPaused());
}

TEST_F(Ads, AFailedLoadIsRetriedUnlessAnotherHasTakenItsPlace) {
    device::Script::Once("ads.loadInterstitial", "nofill");
    device::Script::Once("ads.loadRewarded", "empty");
    StartAds();
    ads.Stop();
    ads.Run(AdManagerMode::All);
    RunFor(1);
    ShowInterstitial();
    RunFor(28);
    // 29 seconds in there is still no video, and at 31 there is one, so the retry comes after
    // about 30.
    EXPECT_FALSE(ads.IsPossibleToShowVideo());
    RunFor(2);
    EXPECT_TRUE(ads.IsPossibleToShowVideo());
    // The failed load and the one that took its place. A third would mean that the failed one was
    // retried all the same.
    EXPECT_EQ(Count("ads.loadInterstitial"), 2);
    PressBack();
    RunFrames(2);
    EXPECT_TRUE(closes.size() == 1 && IsGameBack());
}

TEST_F(Ads, WithLittleMemoryAShowWaitsThreeSecondsForItsAd) {
    StartAds(AdManagerMode::All, 2047);
    // With this little memory nothing is loaded ahead; an ad is loaded when a show asks for it.
    EXPECT_EQ(Count("ads.loadInterstitial") + Count("ads.loadRewarded"), 0);
    Always("ads.loadInterstitial", "nofill");
    ShowInterstitial();
    // Long enough for the wait of three seconds to run out, since no load succeeds.
    RunFor(4.2f);
    EXPECT_THAT(closes, ElementsAre(Interstitial::Result::SHOW_FAILED));
    EXPECT_TRUE(IsGameBack());

    // An ad that comes in time keeps the screen locked until its close has been handled.
    Always("ads.loadRewarded", "2");
    ShowVideo();
    // Covers a wait of up to three seconds for the ad and the five of watching that the reward
    // takes.
    RunFor(8);
    EXPECT_TRUE(Core::ScreenLock::IsLock());
    PressBack();
    RunFrames(2);
    EXPECT_THAT(rewards, ElementsAre(Video::Result::COMPLETE_SHOW));
    EXPECT_TRUE(IsGameBack());

    Always("ads.loadInterstitial", "2");
    // Lets the zone's interval of 30 seconds go by, so that it can't be the reason for a refusal.
    RunFor(30);
    ShowInterstitial();
    RunFor(8);
    EXPECT_TRUE(Core::ScreenLock::IsLock());
    PressBack();
    RunFrames(2);
    EXPECT_THAT(closes, ElementsAre(Interstitial::Result::SHOW_FAILED, Interstitial::Result::CLICKED));
    EXPECT_TRUE(IsGameBack());
}

TEST_F(Ads, TheBannerWaitsForTheSdkAndReturnsWithTheAds) {
    Always("ads.initialize", "1");
    StartAds().Stop();
    BannerAnchor::SetBannerActive(false);
    RunFor(2);
    // The video is ready by now, so the SDK has started, yet the stopped manager has asked for no
    // banner.
    EXPECT_EQ(Count("ads.loadBanner"), 0);
    EXPECT_TRUE(ads.IsPossibleToShowVideo());

    ads.Run(AdManagerMode::All);
    RunFrames(3);
    // `Run` also makes the banner active again, though it was switched off above.
    EXPECT_TRUE(SceneObject::FindActive("BannerAd") && BannerAnchor::BannerActive());
    ads.Stop();
    RunFrames(2);
    EXPECT_FALSE(SceneObject::FindActive("BannerAd") || SceneObject::FindActive("BannerBG"));
}

TEST_F(Ads, AReloadBringsANewBannerAfterAFailedLoadAndItsClickIsReported) {
    device::Script::Once("ads.loadBanner", "nofill");
    auto& events = RecordedEvents::Add();
    StartAds();
    // After a failed load this banner can't be loaded again, so only a reload, which makes a new
    // one, can help.
    EXPECT_FALSE(ads.BannerInst->IsLoaded() || ads.BannerInst->IsLoadable());
    ads.BannerReload();
    RunFrames(3);
    const SceneObject* banner = SceneObject::FindActive("banner_ad");
    ASSERT_TRUE(banner);

    Tap(*banner);
    RunFrames(10);
    EXPECT_THAT(events.Take(), ElementsAre("impression(v1=success,v2=banner,v3=HouseAdsAdapter,v4=BANNER)",
                                           "af_ad_clicked(ad_type=banner,ad_network=HouseAdsAdapter,ad_zone=banner)"));
}

TEST_F(Ads, RevenueIsReportedAndAddedUp) {
    Always("ads.revenue", "250000 PublisherProvided");
    Always("ads.show", "complete");
    StartAds();
    ShowVideo();
    RunFor(1);
    // Two ads earn 0.25 each, as 250000 stands for 0.25. Both count towards the total of 0.5, but
    // the reward figures take only the video.
    EXPECT_EQ(Count("attribution.logAdRevenue"), 2);
    EXPECT_FLOAT_EQ(Platform::LTV(), 0.5f);
    EXPECT_FLOAT_EQ(Platform::IAARewardRevenue(), 0.25f);
    EXPECT_EQ(Platform::IAARewardImp(), 1);
}

TEST_F(Ads, TheWatchdogAsksAndTheKillerEndsAnAdThatStays) {
    StartAds().SetUseAdsChecker(true);
    ads.SetAdsCheckerInterstitialLimit(2000);
    ads.ReserveKillAds(5);
    ShowInterstitial();
    RunFor(3);
    ASSERT_TRUE(SceneObject::FindActive("SystemAlert"));
    PressBack();
    // Six seconds have passed since the show, one more than the killer's five.
    RunFor(3);
    // The back key on an interstitial gives CLICKED elsewhere in these tests, so CLOSED shows that
    // the killer ended this one.
    EXPECT_THAT(closes, ElementsAre(Interstitial::Result::CLOSED));
    EXPECT_TRUE(IsGameBack());
}

TEST_F(Ads, ABrokenConfigurationMeansNoAds) {
    PutResource("adconfig.android", "{oops");
    StartAds().ShowBanner();
    ShowVideo();
    RunFrames(2);
    EXPECT_FALSE(IsDue());
    // Even without any ads the caller gets an answer and isn't left waiting.
    EXPECT_THAT(rewards, ElementsAre(Video::Result::NOT_POSSIBLE_TO_SHOW));
}

TEST_F(Ads, BrokenZonesCostOnlyTheInterstitials) {
    PutResource("InterstitialZone", "[{oops");
    StartAds();
    EXPECT_FALSE(IsDue());
    EXPECT_TRUE(ads.IsPossibleToShowVideo() && ads.BannerInst->IsVisible());
}

TEST(AdConfiguration, KeepsWhatItReadBeforeAValueOfTheWrongShape) {
    using Promotion::Configuration;
    const auto config = Configuration::LoadFromJson(R"({"mediation": "adsdk", "order": [
        {"adNetwork": "adsdk", "adType": "VIDEO", "primaryKey": "a", "placementID": []},
        {"adNetwork": "adsdk", "adType": "BANNER", "primaryKey": "b", "placementID": {}}]})");
    ASSERT_TRUE(config);
    // The empty list in the first entry is accepted. The object in the second has the wrong shape,
    // so reading stops there and keeps the first.
    EXPECT_EQ(config->order.size(), 1u);
    for (const char* zones : {"", "[]", "{}", R"([{"Interval": "soon"}])", R"([{"When": "LATER"}])"})
        EXPECT_FALSE(Configuration::LoadZoneListByJson(zones)) << zones;
    EXPECT_EQ(Configuration::GetConfig()->Validate(), "success");
}

}  // namespace
