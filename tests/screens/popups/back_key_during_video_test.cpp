// A back key while a rewarded video is on its way waits, as taps do, until the video's result has been handled.

#include <gtest/gtest.h>

#include <optional>

#include "data/levels/data_container.h"
#include "data/system_config.h"
#include "data/wallet/marrowby_instance.h"
#include "data/wallet/wallet.h"
#include "device/base/system_window.h"
#include "engine/input/input.h"
#include "play/hud/clear_reward.h"
#include "play/hud/hud_view.h"
#include "screens/clear/clear_bonus_challenge_popup.h"
#include "screens/popups/coins/store_popup_handler.h"
#include "screens/popups/popup_views.h"
#include "support/ads.h"
#include "support/frames.h"
#include "ui/director/scene.h"
#include "ui/director/scene_member.h"
#include "ui/input/input_manager.h"
#include "ui/templates.h"

using namespace test;

namespace {

struct PlainScreen final : ScreenHandler {};

constexpr int kJar = 7 * SystemConfig::BonusChallengeRewardUnit;

struct BackKeyDuringVideo : testing::Test {
    BackKeyDuringVideo() {
        auto root = std::make_unique<Data::Root>();
        root->hardPackages.emplace_back().levels.resize(12);
        Root::SetStaticInstance(std::move(root));
        GetSaveData().isFirstRewardVideo = false;
        store.Initialize();
        InputManagerWithStylusPen::Instance();
        MainThreadKeeper::Instance().Initialize();
        // Under 2048 MB a video is loaded only when it is asked for, so that there is a load to wait for.
        StartAds(AdManagerMode::Video, 2047);

        RegisterUiTemplates();
        topBar = AddPlayTopBar(AddScreen<PlainScreen>("Play").Object(), {}, {});
        for (const auto build : {BuildClearBonusChallengePopup, BuildStorePopup, BuildGainRewardCoinPopup,
                                 BuildNoVideoPopup, BuildConnectionErrorPopup})
            build();
        Scene::SetEnableAndroidEscapeEvent(true);
        Scene::ChangeTo("Play");
        RunFor(2);
        topBar->Init();
    }

    // Asks for the store's video, or for the one that doubles the jar of a bonus level.
    void AskForVideo(bool inStore) {
        if (inStore) {
            Scene::ShowPopup("StorePopup");
            RunFor(1);
            return Scene::CurrentPopup()->Get<StorePopupHandler>()->OnClickRewardVideo();
        }
        PayClearReward(topBar, LOG_FROM::STAGE_CLEAR, kJar);
        Scene::ShowPopup("ClearBonusChallengePopup", ClearBonusChallengeParam{7, false, topBar});
        RunFor(8);
        Scene::CurrentPopup()->Get<ClearBonusChallengePopupHandler>()->OnClickRewardVideo();
    }

    // The back key alone leaves every popup, waiting out the second that it takes between two presses.
    static bool LeaveByBackKey() {
        for (int press = 0; press < 4 && Scene::IsPopupOpen(); ++press) {
            RunFor(1);
            PressBack();
            RunFor(6);
        }
        return !Scene::IsPopupOpen();
    }

    // Down and up within one frame, as a quick press may come: it is heard at the start of that frame, ahead of what
    // the frame's updates bring, a video's result among them.
    static void FlickBackKey() {
        Input::Feed::KeyChange(Key::Escape, true);
        Input::Feed::KeyChange(Key::Escape, false);
        RunFrames();
    }

    static int Coins() { return Wallet::GetItemCount(ItemId::kCoin); }

    MarrowbyInstance store;
    Handle<TopBar> topBar;
};

TEST_F(BackKeyDuringVideo, LeavesThePopupAloneUntilTheVideoHasPaidOrGivenUp) {
    const struct {
        const char* what;
        bool inStore;
        const char *load, *show;
        // After the ask; none is the frame after the ad has gone, before its result is handled.
        std::optional<float> backAfter;
        int paid;
        bool isNoVideoTold;
    } cases[] = {
        {"while the video loads", false, "1.5", "complete", 0.7f, 2 * kJar, false},
        {"while the store's video loads", true, "1.5", "complete", 0.5f, GainRewardCoinPopupHandler::kReward, false},
        {"as the ad goes", false, "fill", "complete", std::nullopt, 2 * kJar, false},
        {"while a late close report is awaited", false, "fill", "lost", 1, 2 * kJar, false},
        {"while a load that gives up is awaited", false, "4", "complete", 1, kJar, true},
        // The ad itself takes the key while it is up, as a cancel.
        {"while the ad is up", false, "fill", "", 1, kJar, false},
    };
    for (const auto& c : cases) {
        // A poor player, to whom the store offers its video.
        if (Coins() > 0) Wallet::Use(ItemId::kCoin, Coins(), "test");
        device::Script::Always("ads.loadRewarded", c.load);
        device::Script::Always("ads.show", c.show);

        AskForVideo(c.inStore);
        if (c.backAfter) {
            RunFor(*c.backAfter);
        } else {
            ASSERT_TRUE(RunUntil([] { return device::SystemWindow::Top() != nullptr; })) << c.what;
            ASSERT_TRUE(RunUntil([] { return device::SystemWindow::Top() == nullptr; })) << c.what;
        }
        FlickBackKey();
        RunFor(6);
        EXPECT_EQ(Coins(), c.paid) << c.what;
        EXPECT_EQ(Scene::IsPopupOpen("NoVideoPopup"), c.isNoVideoTold) << c.what;

        // Whatever the end, the key is the player's again at once. The next case needs the popups gone.
        ASSERT_TRUE(LeaveByBackKey()) << c.what;
        EXPECT_EQ(Coins(), c.paid) << c.what;
    }
}

}  // namespace
