/*
 * Shows promotions through the manager, drives them with touches and frames, and reads the outcome
 * from the loopback server, the device journal, the preferences and the scene. The fixture sets up
 * locale, reachability, settings and a stored index before it builds the promotion and starts the
 * ads, because both run on that state. The rules for remote orders are tested on plain values,
 * without the fixture.
 */
#include <gtest/gtest.h>

#include "ads/promotion/cross_promotion.h"
#include "ads/promotion/cross_promotion_manager.h"
#include "device/base/journal.h"
#include "engine/io/prefs.h"
#include "engine/loop/application.h"
#include "support/ads.h"
#include "support/loopback_server.h"

using namespace test;

namespace {

struct Promoting : testing::Test {
    Promoting() {
        device::Script::Always("system.locale", "en_US");
        Application::OverrideReachability(Application::Reachability::LocalNetwork);
        // Members are constructed before this body runs, so the server can already give its
        // addresses to the settings.
        PutResource("glyphwood.settings", R"({"attribution": {"impressionUrl": ")" + server.Url("/seen/") +
                                              R"(", "clickUrl": ")" + server.Url("/tapped/") + "\"}}");
        Prefs::SetInt("nextAnimatorIdx", 9);
        BuildCrossPromotion();
        StartAds();
    }

    static CrossPromotionManager& Manager() { return *CrossPromotionManager::Instance(); }
    static int Impressed() {
        return std::ranges::count_if(SceneObject::FindAll<CrossPromotion>(), &CrossPromotion::IsImpressed);
    }

    LoopbackServer server;
};

TEST_F(Promoting, TheRollingAppsImpressionAndClickReachTheServer) {
    Manager().Show("MainScene", CP_Mode::ROLLING);
    EXPECT_EQ(Prefs::GetInt("nextAnimatorIdx"), 0) << "a stored index beyond the list is brought into it";
    RunFrames(2);
    const Vec2 icon(Manager().frame_rolling->Position());
    Drag(icon, {0, 0});
    RunFor(1);
    Tap(icon);
    // One drag and two taps may open the store only once and send a single click.
    Tap(icon);
    RunFor(1);
    ASSERT_TRUE(RunUntil([&] { return server.Requests().size() == 2; }));

    EXPECT_EQ(device::Journal::Count("kestrovaext.OpenStore"), 1);
    for (const std::string endpoint : {"/seen/", "/tapped/"}) {
        const auto requests = server.Requests(endpoint + "com.kestrova.go.kitekeeper");
        ASSERT_EQ(requests.size(), 1u) << endpoint;
        EXPECT_EQ(requests[0].parameters.at("c"), "MainScene");
        EXPECT_EQ(requests[0].parameters.at("af_siteid"), "com.kestrova.go.glyphwood");
    }
}

TEST_F(Promoting, TheRowTakesTheBannersPlaceAndCountsOnlyIconsInFullView) {
    const Banner& banner = *AdManager::Instance().BannerInst;
    Manager().Show("ClearPopup", CP_Mode::LINEUP);
    RunFrames(2);
    EXPECT_FALSE(banner.IsVisible());
    EXPECT_EQ(Impressed(), 4);
    // Dragging six units to the left brings a fifth icon into the count, and as a drag it must
    // open no store.
    Drag({3, -9}, {-3, -9});
    RunFor(1);
    EXPECT_EQ(Impressed(), 5);
    EXPECT_EQ(device::Journal::Count("kestrovaext.OpenStore"), 0);

    Manager().Hide();
    EXPECT_TRUE(banner.IsVisible());
    Manager().Show("ClearPopup", CP_Mode::LINEUP);
    EXPECT_EQ(SceneObject::FindAll<CrossPromotion>().front()->RepoName(), "burrowbakery");
}

TEST(PromotionRules, ARemoteOrderCountsOnlyWhenAllOfItSuitsTheApps) {
    const std::vector<std::string> apps = {"a", "b", "c"};
    const auto order = RemotePromotionOrder::Parse("c -> a->", "2", apps);
    ASSERT_TRUE(order);
    EXPECT_EQ(order->names, (std::vector<std::string>{"c", "a"}));
    // The faults are a negative count, a count above the three apps, a count that is no number, a
    // name given twice and a name that is no app.
    const std::pair<const char*, const char*> bad[] = {{"", "-1"}, {"a", "4"}, {"a", "two"}, {"a->a", "2"}, {"d", "1"}};
    for (const auto& [names, count] : bad)
        EXPECT_FALSE(RemotePromotionOrder::Parse(names, count, apps)) << names << count;
}

}  // namespace
