// Under 2048 MB a video is loaded only when it is asked for. Taps wait, as the back key does, until the video's result
// has been handled, also when its close report comes late or never; and they work again at once after every end.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "data/levels/data_container.h"
#include "data/menus/menu_infos.h"
#include "data/wallet/marrowby_instance.h"
#include "data/wallet/wallet.h"
#include "device/base/system_window.h"
#include "engine/loop/application.h"
#include "modules/lock/screen_lock.h"
#include "play/board/board_view.h"
#include "play/board/letter.h"
#include "play/pop/game_manager.h"
#include "play/session/button_fit.h"
#include "screens/clear/clear_pop_mode_popup.h"
#include "screens/pop_mode_play.h"
#include "screens/popups/coins/store_popup_handler.h"
#include "screens/popups/popup_views.h"
#include "support/ads.h"
#include "support/frames.h"
#include "ui/director/scene.h"
#include "ui/director/scene_member.h"
#include "ui/input/input_manager.h"

using namespace test;

namespace {

struct PlainScreen final : ScreenHandler {};

// The third level's clear popup offers coins for a video.
std::unique_ptr<Data::Root> OnePackage() {
    auto root = std::make_unique<Data::Root>();
    AddCatPackage(*root, 5);
    return root;
}

// Where the video is asked for, and what the player taps while it is awaited.
enum class Where { ClearNext, ClearVideoAgain, StoreOverMenu, StoreOnPlayScreen };

constexpr int kClearVideoPays = 20;
constexpr int kStorePays = GainRewardCoinPopupHandler::kReward;

struct TapsDuringVideo : testing::Test {
    TapsDuringVideo() {
        Root::SetStaticInstance(OnePackage());
        GetSaveData().isFirstRewardVideo = GetSaveData().isFirstHintRewardVideo = false;
        Prefs::SetInt("Tutorial_0_1", 1);
        ButtonFit::MarkDone();
        store.Initialize();
        InputManagerWithStylusPen::Instance();
        MainThreadKeeper::Instance().Initialize();
        StartAds(AdManagerMode::Video, 2047);

        BuildPopModePlay();
        for (const auto build : {BuildRewardVideoGuidePopup, BuildStorePopup, BuildGainRewardCoinPopup,
                                 BuildNoVideoPopup, BuildConnectionErrorPopup})
            build();
        AddScreen<PlainScreen>("Menu");
        AddScreen<PlainScreen>("PackageScene");
    }

    static PopMode::GameManager& Game() { return *SceneObject::FindAll<PopMode::GameManager>(Search::All).at(0); }
    static PackageClearPopup& ClearPopup() { return *SceneObject::FindAll<PackageClearPopup>(Search::All).at(0); }
    static int Coins() { return Wallet::GetItemCount(ItemId::kCoin); }

    static void Play(int levelIdx) {
        Scene::ChangeTo("PopModePlayScene", PlaySceneParam{0, levelIdx});
        RunFor(2);
    }

    static void SolveThirdLevel() {
        Play(2);
        Drag(Vec2(Game().Grid().At({0, 0})->Position()), Vec2(Game().Grid().At({2, 0})->Position()));
        RunFor(8);
    }

    // Opens the store with that many coins, or without coins from the play screen's hint button.
    static void OpenStore(Where place) {
        if (place == Where::StoreOverMenu) {
            Scene::ChangeTo("Menu");
            RunFor(2);
            Wallet::Gain(ItemId::kCoin, 10, "test");
            Scene::ShowPopup("StorePopup");
        } else {
            Play(0);
            Tap(*Game().uiManager->hint->core);
        }
        RunFor(3);
    }

    // Taps WATCH, and answers what will be tapped later.
    static Handle<SceneObject> AskForVideo(Where place) {
        if (place == Where::ClearNext || place == Where::ClearVideoAgain) {
            SolveThirdLevel();
            // The first video of a clear popup is asked for through its guide.
            GetSaveData().isFirstRewardVideo = true;
            Tap(*ClearPopup().rewardVideoButtonTr);
            RunFor(2);
            Tap(*Scene::CurrentPopup()->FindDescendant("WATCH"));
            return place == Where::ClearNext ? ClearPopup().claimButtonTr : ClearPopup().rewardVideoButtonTr;
        }
        OpenStore(place);
        SceneObject& store = *Scene::CurrentPopup();
        Tap(*store.FindDescendant("WATCH"));
        return store.FindDescendant("close");
    }

    // Taps alone leave every popup, by their close buttons.
    static bool LeaveByTaps() {
        for (int tap = 0; tap < 4 && Scene::IsPopupOpen(); ++tap) {
            const SceneObject* close = Scene::CurrentPopup()->FindDescendant("close");
            if (!close) return false;
            Tap(*close);
            RunFor(6);
        }
        return !Scene::IsPopupOpen();
    }

    MarrowbyInstance store;
};

// The video loads in 2 s, and the game waits 2 s after the ad for its close report, which never comes.
struct LostCloseReport : TapsDuringVideo, testing::WithParamInterface<std::tuple<Where, float>> {};

TEST_P(LostCloseReport, ATapWaitsUntilTheVideoHasPaid) {
    const auto [place, tapAfter] = GetParam();
    device::Script::Always("ads.loadRewarded", "2");
    device::Script::Always("ads.show", "lost");

    const Handle<SceneObject> target = AskForVideo(place);
    RunFor(tapAfter);
    Tap(*target);
    RunFor(8);
    const bool inStore = place == Where::StoreOverMenu || place == Where::StoreOnPlayScreen;
    const int paid = inStore ? kStorePays + (place == Where::StoreOverMenu ? 10 : 0) : kClearVideoPays;
    EXPECT_EQ(Coins(), paid);
    if (inStore) {
        EXPECT_EQ(Scene::CurrentPopup() ? Scene::CurrentPopup()->Name() : "", "GainRewardCoinPopup");
    } else {
        // The clear popup has led on to the next level.
        EXPECT_FALSE(Scene::IsPopupOpen());
        EXPECT_EQ(Game().Level(), (LevelRef{0, 3}));
    }

    // Taps are the player's again.
    ASSERT_TRUE(LeaveByTaps());
    EXPECT_EQ(Coins(), paid);
}

std::string NameOfCase(const testing::TestParamInfo<LostCloseReport::ParamType>& info) {
    constexpr const char* kTapped[] = {"Next", "VideoAgain", "StoreClose", "HintStoreClose"};
    const auto [place, tapAfter] = info.param;
    return fmt::format("{}At{}ms", kTapped[static_cast<int>(place)], std::lround(tapAfter * 1000));
}

// Each tap, counted from WATCH, falls after the 3 s check of the load and before the pay. The clear popup's guide takes
// a moment to go before its video is asked for.
INSTANTIATE_TEST_SUITE_P(
    TapsDuringVideo, LostCloseReport,
    testing::Values(std::tuple(Where::ClearNext, 3.4f), std::tuple(Where::ClearNext, 3.6f),
                    std::tuple(Where::ClearNext, 4.0f), std::tuple(Where::ClearVideoAgain, 3.4f),
                    std::tuple(Where::ClearVideoAgain, 3.6f), std::tuple(Where::ClearVideoAgain, 4.0f),
                    std::tuple(Where::StoreOverMenu, 3.2f), std::tuple(Where::StoreOverMenu, 3.4f),
                    std::tuple(Where::StoreOverMenu, 3.6f), std::tuple(Where::StoreOnPlayScreen, 3.2f),
                    std::tuple(Where::StoreOnPlayScreen, 3.4f), std::tuple(Where::StoreOnPlayScreen, 3.6f)),
    NameOfCase);

// A lock that outlived the video would strand the player worse than a tap that comes too soon.
TEST_F(TapsDuringVideo, WorkAgainAtOnceAfterEveryEnd) {
    const struct {
        const char* what;
        const char *load, *show;
        int paid;
        // What the end brings up, and what is left once its close has been tapped.
        const char *brings, *leaves;
        // The player leaves the game and comes back while the video loads. A load that gives up comes last, as the ad
        // that it brings late is shown at once to the next ask.
        bool leavesDuringLoad = false;
    } ends[] = {
        {"a video that plays out", "2", "complete", 10 + kStorePays, "GainRewardCoinPopup", "StorePopup"},
        {"a cancelled video", "2", "cancel", 10, "ConnectionErrorPopup", "StorePopup"},
        {"a show that fails", "2", "fail", 10, "ConnectionErrorPopup", "StorePopup"},
        {"a lost close report after a visit away during the load", "2.5", "lost", 10 + kStorePays,
         "GainRewardCoinPopup", "StorePopup", true},
        {"a load that gives up", "4", "complete", 10, "ConnectionErrorPopup", "NoVideoPopup"},
    };
    for (const auto& c : ends) {
        if (Coins() > 0) Wallet::Use(ItemId::kCoin, Coins(), "test");
        device::Script::Always("ads.loadRewarded", c.load);
        device::Script::Always("ads.show", c.show);

        AskForVideo(Where::StoreOverMenu);
        if (c.leavesDuringLoad) {
            Application::ReportPause(true);
            RunFrames(2);
            Application::ReportPause(false);
        }
        // As soon as what the end brings up is open, it takes a tap.
        ASSERT_TRUE(RunUntil([&] {
            return !Scene::IsPopupShowing() && Scene::IsPopupOpen(c.brings) &&
                   Scene::CurrentPopup()->Name() == c.brings;
        })) << c.what;
        EXPECT_FALSE(Core::ScreenLock::IsLock()) << c.what;
        Tap(*Scene::CurrentPopup()->FindDescendant("close"));
        RunFor(6);
        EXPECT_EQ(Scene::CurrentPopup() ? Scene::CurrentPopup()->Name() : "", c.leaves) << c.what;
        EXPECT_EQ(Coins(), c.paid) << c.what;
        ASSERT_TRUE(LeaveByTaps()) << c.what;
    }
}

// Only the ad's own close, or the lack of one after the ad, ends it: a visit away while it loads is no such thing.
TEST_F(TapsDuringVideo, AVisitAwayDuringTheLoadLeavesTheAdToThePlayer) {
    device::Script::Always("ads.loadRewarded", "1.5");
    AskForVideo(Where::StoreOverMenu);
    Application::ReportPause(true);
    RunFrames(2);
    Application::ReportPause(false);
    RunFor(4);
    ASSERT_NE(device::SystemWindow::Top(), nullptr);
    EXPECT_EQ(Coins(), 10);

    PressBack();
    RunFor(3);
    EXPECT_EQ(Coins(), 10);
    EXPECT_TRUE(LeaveByTaps());
}

}  // namespace
