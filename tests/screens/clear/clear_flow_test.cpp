// The pop-mode screen together with its clear popup, for what depends on videos or on levels that do not ship.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/levels/data_container.h"
#include "data/menus/menu_infos.h"
#include "data/wallet/marrowby_instance.h"
#include "data/wallet/wallet.h"
#include "engine/widgets/touch_item.h"
#include "modules/pool/pool.h"
#include "play/board/board_view.h"
#include "play/board/letter.h"
#include "play/pop/game_manager.h"
#include "play/session/button_fit.h"
#include "screens/clear/clear_pop_mode_popup.h"
#include "screens/pop_mode_play.h"
#include "support/ads.h"
#include "support/frames.h"
#include "ui/director/scene.h"
#include "ui/director/scene_member.h"
#include "ui/input/input_manager.h"

using GameUtility::MODE;
using namespace test;

namespace {

struct PlainScreen final : ScreenHandler {};
struct PlainPopup final : PopupHandler {};

// Four levels of one word, and a bonus level after the last.
std::unique_ptr<Data::Root> OnePackage() {
    auto root = std::make_unique<Data::Root>();
    // Solve finds only the three-letter word, so the hidden XX given to level 1 keeps that level
    // open afterwards.
    Data::Package& package = AddCatPackage(*root, 4);
    package.levels[1].hiddenWords = {{"XX", {0, 1, DIRECTION::E}}};
    package.bonuses = {CatLevel("bonus")};
    package.bonusInsertIndex = {4};
    Data::Package& hard = root->hardPackages.emplace_back();
    hard.key = hard.name = hard.display = hard.group = "THORN";
    hard.isHard = true;
    hard.levels = {CatLevel("hard")};
    return root;
}

// Sets up the whole path from play to clear: a root with packages, a wallet store, the pop-mode
// screen and the places it may lead to. The tests then act mostly by taps and drags and read the
// wallet, the open popups and the current scene.
struct ClearFlow : testing::Test {
    ClearFlow() {
        Root::SetStaticInstance(OnePackage());
        GetSaveData().isFirstRewardVideo = GetSaveData().isFirstHintRewardVideo = false;
        // A tutorial whose key exists doesn't run, so its input limits can't refuse the drags and
        // taps of the tests.
        for (const char* key : {"Tutorial_0_1", "Tutorial_Bonus"}) Prefs::SetInt(key, 1);
        ButtonFit::MarkDone();
        store.Initialize();
        InputManagerWithStylusPen::Instance();
        StartWatchedVideos();

        BuildPopModePlay();
        AddScreen<PlainScreen>("PackageScene");
        for (const char* name : {"ClearBonusChallengePopup", "ConnectionErrorPopup", "StorePopup"})
            AddPopup<PlainPopup>(name);
    }

    // Looked up on each call rather than kept; at(0) throws if there is no such object.
    static PopMode::GameManager& Game() { return *SceneObject::FindAll<PopMode::GameManager>(Search::All).at(0); }
    static PackageClearPopup& Popup() { return *SceneObject::FindAll<PackageClearPopup>(Search::All).at(0); }
    static int Coins() { return Wallet::GetItemCount(ItemId::kCoin); }

    static void Start(int levelIdx, MODE mode = MODE::DEFAULT) {
        Scene::ChangeTo("PopModePlayScene", PlaySceneParam{0, levelIdx, mode});
        RunFor(2);
    }

    // Drags over the three cells that hold the word and leaves time for the clear popup. While a
    // scale hint waits for its letter, the same drag picks the letter instead.
    static void Solve() {
        Drag(Vec2(Game().Grid().At({0, 0})->Position()), Vec2(Game().Grid().At({2, 0})->Position()));
        RunFor(8);
    }

    MarrowbyInstance store;
};

TEST_F(ClearFlow, TheThirdLevelPaysOnceForAVideoAndThenGoesOn) {
    Start(2);
    Solve();
    Tap(*Popup().rewardVideoButtonTr);
    RunFor(0.5f);
    // This tap and the one on claim come while the first reward is on its way. They must neither
    // pay nor play a video again, hence 20 coins and one impression.
    Tap(*Popup().rewardVideoButtonTr);
    Tap(*Popup().claimButtonTr);
    EXPECT_TRUE(Scene::IsPopupOpen("ClearPopModePopup"));
    // In the wallet while its coins are still flying.
    EXPECT_EQ(Coins(), 20);

    RunFor(4);
    EXPECT_EQ(Coins(), 20);
    EXPECT_EQ(AdManager::Instance().ImpressionCount(), 1);
    EXPECT_EQ(Game().Level(), (LevelRef{0, 3}));
}

TEST_F(ClearFlow, ACancelledVideoPaysNothingAndMayBeTriedAgain) {
    Start(3);
    Solve();
    // The cancelled video brings up the connection popup, which has to be open for the close below
    // to succeed. After that the same button works again, now for the last level's 30 coins.
    device::Script::Always("ads.show", "cancel");
    Tap(*Popup().rewardVideoButtonTr);
    RunFor(1);
    EXPECT_TRUE(Scene::ClosePopup("ConnectionErrorPopup"));
    RunFor(3);
    EXPECT_EQ(Coins(), 0);

    device::Script::Always("ads.show", "complete");
    Tap(*Popup().rewardVideoButtonTr);
    RunFor(6);
    EXPECT_EQ(Coins(), 30);
    EXPECT_EQ(Scene::CurrentScene()->Name(), "PackageScene");
}

TEST_F(ClearFlow, ABonusLevelAfterThePackagesLastLeadsToThePackages) {
    Start(0, MODE::BONUS_CHALLENGE);
    Solve();
    ASSERT_TRUE(Scene::ClosePopup("ClearBonusChallengePopup", ClearOutcome::kNext));
    RunFor(3);
    EXPECT_EQ(Scene::CurrentScene()->Name(), "PackageScene");
    EXPECT_EQ(GetSaveData().recentPlayLevelIdx, -1);
}

TEST_F(ClearFlow, APlayerWithoutCoinsGetsThePinwheelForAVideo) {
    Start(2);
    Tap(*Game().uiManager->pinwheel->core);
    RunFor(2);
    EXPECT_EQ(std::ranges::count_if(Game().Grid().Letters(), [](const auto& tile) { return tile->IsThrew(); }), 6);
}

TEST_F(ClearFlow, TheScaleHintLightsTheChosenLetterUntilItsWordIsFound) {
    Start(1);
    const Letter& first = *Game().Grid().At({0, 0});
    Game().UseScaleHint();
    // This first drag only chooses the letter: CAT and XX are both still unfound. The second one
    // finds CAT and ends the hint.
    Solve();
    EXPECT_EQ(Game().UnfoundWords().size(), 2u);
    EXPECT_TRUE(first.IsAnimateHint());

    Solve();
    EXPECT_FALSE(first.IsAnimateHint());
    EXPECT_EQ(first.label->LocalScale().x, 1);
}

TEST_F(ClearFlow, TheExtremeNoticeKeepsTheFindsAndStartsTheFirstHardLevel) {
    const Data::Package& hard = Root::Data().hardPackages[0];
    hard.record().isLocked = true;
    Start(1);
    // CAT is found and XX is not, so the level is still open when the notice leads away, and CAT
    // has to be in its record afterwards.
    Solve();
    Game().extremeLevelNotice->ShowAnimation();
    RunFor(1);
    Tap(*Game().extremeLevelNotice->Object().GetInChildren<TouchItem>());
    RunFor(1);
    EXPECT_EQ(Game().Level(), (LevelRef{0, 0, MODE::HARD_MODE}));
    EXPECT_FALSE(hard.record().isLocked);
    EXPECT_EQ((LevelRef{0, 1}.FindLevel()->record().markedKeywords), std::vector<std::string>{"CAT"});
}

TEST_F(ClearFlow, CoinsFromTilesAndStarsArePaidOnceAlsoWhenTheGameEndsFirst) {
    int expected = 0;
    // After 3 seconds the coins have landed; after 0.5 they are still flying when EndGame stops
    // them. Their callbacks then stay silent, yet 10 + 5 + 1 is credited both times, making 16 and
    // then 32.
    for (const float seconds : {3.f, 0.5f}) {
        Start(1);
        int arrivals = 0;
        const HiddenWord& word = *Game().keywordBoard->GetHiddenWord(0);
        Game().Grid().At({0, 0})->GetCoin(10, {}, [&] { ++arrivals; });
        word.At(0)->GetCoin({}, {}, 0, [&] { ++arrivals; });
        word.At(1)->GetCoin2({}, {}, 0, [&] { ++arrivals; });
        RunFor(seconds);
        Game().EndGame();
        expected += 10 + 5 + 1;
        EXPECT_EQ(Coins(), expected) << seconds;
        RunFor(3);
        EXPECT_EQ(Coins(), expected) << seconds;
        EXPECT_EQ(arrivals, seconds > 1 ? 3 : 0);
        EXPECT_TRUE(KSPool::GetUsingItems().empty()) << seconds;
    }
}

TEST_F(ClearFlow, TheStoreStaysShutWhenTheLastWordIsFoundDuringTheLackOfCoinsAlert) {
    Start(2);
    // Without coins the hint raises an alert instead. The word found meanwhile opens the clear
    // popup, and the store must not come on top of it.
    Tap(*Game().uiManager->hint->core);
    Solve();
    EXPECT_TRUE(Scene::IsPopupOpen("ClearPopModePopup"));
    EXPECT_FALSE(Scene::IsPopupOpen("StorePopup"));
}

}  // namespace
