// The rewards that a video doubles: the bonus challenge's jar and the classic mode's package.

#include <gtest/gtest.h>

#include "data/levels/data_container.h"
#include "data/system_config.h"
#include "data/wallet/marrowby_instance.h"
#include "data/wallet/wallet.h"
#include "play/hud/clear_reward.h"
#include "play/hud/hud_view.h"
#include "screens/clear/clear_bonus_challenge_popup.h"
#include "screens/clear/clear_popup.h"
#include "support/ads.h"
#include "support/frames.h"
#include "ui/coins/coin_counter.h"
#include "ui/director/scene.h"
#include "ui/director/scene_member.h"
#include "ui/input/input_manager.h"
#include "ui/templates.h"

using namespace test;

namespace {

struct PlainScreen final : ScreenHandler {};

// One hard package, "bramble", and one wallet serve a whole test. The tests run their cases one
// after another through Play, so coins from earlier cases stay in the wallet and the checks
// compare differences or the current balance.
struct DoubledReward : testing::Test {
    DoubledReward() {
        auto root = std::make_unique<Data::Root>();
        // Twelve levels make 11 the last index, the number that the classic popup's cases pass on.
        root->hardPackages.emplace_back().levels.resize(12);
        root->hardPackages[0].name = "bramble";
        Root::SetStaticInstance(std::move(root));
        GetSaveData().isFirstRewardVideo = false;
        store.Initialize();
        InputManagerWithStylusPen::Instance();
        StartWatchedVideos();

        RegisterUiTemplates();
        topBar = AddPlayTopBar(AddScreen<PlainScreen>("Play").Object(), {}, {});
        BuildClearBonusChallengePopup();
        BuildClearPopup();
        Scene::ChangeTo("Play");
        RunFor(2);
        topBar->Init();
    }

    // Gives the coins paid from the clear to the popup's close. The game pays a bonus level's jar and a package's
    // reward with the clear, before the popup opens (`paidWithClear`).
    int Play(const std::string& name, Param param, bool watchesVideo, int paidWithClear = 0) {
        // Read ahead of PayClearReward, so that the returned difference holds both payments: the
        // one made with the clear and whatever the popup adds. A jar of 7 with a video gives 14
        // before the popup opens and 14 for the video, 28 in sum.
        const int before = Coins();
        PayClearReward(topBar, LOG_FROM::STAGE_CLEAR, paidWithClear);
        Scene::ShowPopup(name, param, [this](const Param& result) { outcome = result; });
        RunFor(8);
        const RewardPopup& popup = *Scene::CurrentPopup()->Get<RewardPopup>();
        if (watchesVideo) Tap(*popup.rewardVideoButtonTr);
        RunFor(5);
        // Must be read before the claim, which closes the popup.
        isVideoStillOffered = popup.rewardVideoButtonTr->IsActive();

        Tap(*popup.claimButtonTr);
        // Sixty samples a tenth of a second apart cover the six seconds in which the coins reach
        // the counter. Reading the counter once at the end would miss a value that rose too high
        // and then settled.
        for (int tenth = 0; tenth < 60; ++tenth) {
            RunFor(0.1f);
            highestShown = std::max(highestShown, topBar->coinCounter->Object().GetInChildren<Counter>()->Value());
        }
        EXPECT_FALSE(Scene::IsPopupOpen());
        return Coins() - before;
    }

    static int Coins() { return Wallet::GetItemCount(ItemId::kCoin); }

    MarrowbyInstance store;
    Handle<TopBar> topBar;
    Param outcome;
    bool isVideoStillOffered = false;
    // The maximum over every Play of one test, not reset between cases. That works because the
    // balance does not fall in these tests: in a case that pays 0, the highest value is still the
    // balance left by the case before.
    int highestShown = 0;
};

TEST_F(DoubledReward, TheJarPaysTwoACoinOnAFirstClearAndTheCounterNeverOvershoots) {
    const struct {
        int jar;
        bool isCleared, watchesVideo;
        int paid;
        bool isVideoStillOffered;
    } cases[] = {{7, false, true, 28, false},
                 {7, false, false, 14, true},
                 {7, true, false, 0, false},
                 {0, false, false, 0, false}};
    for (const auto& c : cases) {
        // The same sum that the game pays with a first clear: 7 coins in the jar at 2 each are 14.
        // A level cleared before pays nothing, however full its jar, and an empty jar gives 0.
        const int jarCoins = c.isCleared ? 0 : c.jar * SystemConfig::BonusChallengeRewardUnit;
        EXPECT_EQ(Play("ClearBonusChallengePopup", ClearBonusChallengeParam{c.jar, c.isCleared, topBar}, c.watchesVideo,
                       jarCoins),
                  c.paid);
        // The button outlives the wait in just one case, a filled jar on a first clear whose video
        // was not watched. With nothing to double, or after the video, it is gone.
        EXPECT_EQ(isVideoStillOffered, c.isVideoStillOffered) << c.paid;
        // Equality checks both directions: a higher maximum means that the counter overshot, a
        // lower one that it did not catch up with the wallet.
        EXPECT_EQ(highestShown, Coins());
        EXPECT_TRUE(outcome.IsText(ClearOutcome::kNext));
    }
}

TEST_F(DoubledReward, TheClassicPopupDoublesAPackageAndPaysARewardOnTheWayOnlyForAVideo) {
    const struct {
        ClearType type;
        bool watchesVideo;
        // `paid` includes `paidWithClear`. A package's 24 is in the wallet before the popup, so a
        // video adds 24 more for 48. A bonus reward on the way starts from 0, and its 20 comes
        // from the video alone.
        int paidWithClear, paid;
        const char* outcome;
    } cases[] = {{ClearType::PACKAGE, true, 24, 48, ClearOutcome::kPackageClear},
                 {ClearType::PACKAGE, false, 24, 24, ClearOutcome::kPackageClear},
                 {ClearType::BONUS, true, 0, 20, ClearOutcome::kNext},
                 {ClearType::BONUS, false, 0, 0, ClearOutcome::kNext}};
    for (const auto& c : cases) {
        EXPECT_EQ(Play("ClearPopup", ClearPopupParam{c.type, 0, 11, true, topBar}, c.watchesVideo, c.paidWithClear),
                  c.paid);
        EXPECT_EQ(highestShown, Coins()) << c.paid;
        EXPECT_TRUE(outcome.IsText(c.outcome)) << c.paid;
    }
}

}  // namespace
