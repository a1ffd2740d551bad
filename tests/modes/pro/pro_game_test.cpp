// The pro play screen under real input, for what depends on videos or on levels that do not ship.

#include <gtest/gtest.h>

#include "data/levels/data_container.h"
#include "data/menus/menu_infos.h"
#include "data/wallet/marrowby_instance.h"
#include "data/wallet/wallet.h"
#include "modes/pro/play/clear_pro_mode_popup.h"
#include "modes/pro/play/game_manager.h"
#include "modes/pro/pro_views.h"
#include "modes/pro/words/bonus_word.h"
#include "play/board/board_view.h"
#include "play/effects/effects_view.h"
#include "play/marking/marking_view.h"
#include "play/session/button_fit.h"
#include "support/ads.h"
#include "support/frames.h"
#include "ui/director/scene_member.h"
#include "ui/input/input_manager.h"
#include "ui/templates.h"

using namespace test;

namespace {

// An empty screen for the package list, so that leaving the popup has somewhere to go.
struct PlainScreen final : ScreenHandler {};

// Three packages of one level, so that the last has the wand's tutorial.
std::unique_ptr<Data::Root> SmallPackages() {
    auto root = std::make_unique<Data::Root>();
    for (const char* name : {"ACORN", "CLOVER", "FERN"}) {
        // The reference holds only until the next package is added, which may move the list's
        // elements, so a package is filled completely within its own round.
        Data::Package& package = root->proPackages.emplace_back();
        package.key = package.name = package.display = package.group = name;
        package.reward = 40;
        Data::Level& level = package.levels.emplace_back();
        level.key = package.key + ".1";
        level.size = 6;
        level.board = "XYZQQQABQQQQGOQQQQ" + std::string(18, 'Q');
        // The space in a word is a gap in the keyword board and has no tile on the letter board: X
        // YZ covers the three tiles X, Y and Z.
        level.keywords = {{"AB", {0, 1, DIRECTION::E}}, {"X YZ", {0, 0, DIRECTION::E}}};
        level.hiddenWords = {{"G O", {0, 2, DIRECTION::E}}};
    }
    return root;
}

struct ProGame : testing::Test {
    ProGame() {
        Root::SetStaticInstance(SmallPackages());
        GetSaveData().isFirstRewardVideo = GetSaveData().isFirstHintRewardVideo = false;
        ButtonFit::MarkDone();
        store.Initialize();
        InputManagerWithStylusPen::Instance();
        StartWatchedVideos();
        RegisterUiTemplates();
        RegisterBoardTemplates();
        RegisterMarkingTemplate();
        RegisterEffectTemplates();
        RegisterProWordTemplates();
        BuildProModePlayScene();
        BuildClearProModePopup();
        AddScreen<PlainScreen>("PMPackageScene");
    }

    // Looked up anew at each call, because a scene change replaces the manager. Without a play
    // scene the access throws.
    static ProMode::GameManager& Game() { return *SceneObject::FindAll<ProMode::GameManager>(Search::All).at(0); }
    static auto& Hud() { return dynamic_cast<ProMode::InGameUiManager&>(*Game().uiManager); }
    // Counts in the order of the keyword board, which is X YZ, G O, AB, and includes the gaps: 0,1
    // is the gap after X, and 1,2 is the O.
    static auto& Tile(int word, int letter) { return *Game().keywordBoard->Keywords().at(word)->Letters().at(letter); }
    static int Owned(const char* item) { return Wallet::GetItemCount(item); }

    // The middle package is the default, as it has no wand tutorial to get in the way.
    static void Start(int packIdx = 1) {
        Scene::ChangeTo("ProModePlayScene", PlaySceneParam{packIdx, 0});
        RunFor(3);
    }

    static void Press(Placed& thing, float thenWait = 1.5f) {
        Tap(thing.Object());
        RunFor(thenWait);
    }

    // The length is in board tiles, without gaps, so X YZ takes 3. A row without a word in it
    // makes a miss.
    static void DragRow(int row, int length) {
        Drag(Vec2(Game().Grid().At({0, row})->Position()), Vec2(Game().Grid().At({length - 1, row})->Position()));
    }

    // What the keyword board shows.
    static std::string Tiles() {
        std::string shown;
        for (const auto& entry : Game().keywordBoard->Keywords()) {
            for (const auto& tile : entry->Letters()) shown += tile->IsOpen() ? tile->Text() : "_";
            shown += '|';
        }
        return shown;
    }

    MarrowbyInstance store;
};

TEST_F(ProGame, HintsGoRoundTheKeywordsThenTheBonusWordsAndCostNothingAfterTheLast) {
    Wallet::Gain(ItemId::kHint, 9, "test");
    Start();
    // The hints alternate between the two keywords, X, A, Y, B, Z, and then open G and O. That
    // makes seven tiles, so the eighth press finds nothing to open and the nine hints end at 2.
    for (const char* expected : {"X __|_ _|__|", "X __|_ _|A_|", "X Y_|_ _|A_|", "X Y_|_ _|AB|", "X YZ|_ _|AB|",
                                 "X YZ|G _|AB|", "X YZ|G O|AB|", "X YZ|G O|AB|"}) {
        Press(*Hud().hint->core);
        EXPECT_EQ(Tiles(), expected);
    }
    EXPECT_EQ(Owned(ItemId::kHint), 2);
}

TEST_F(ProGame, EachWandOpensOneClosedTileAndNoneIsTakenWithoutOne) {
    GetSaveData().isUnlockWand = true;
    Wallet::Gain(ItemId::kWand, 3, "test");
    Wallet::Gain(ItemId::kHint, 5, "test");
    Start();
    Press(*Hud().wand->core);
    Press(Tile(0, 0), 0.1f);
    // This tap comes right after the first without a new wand, so the Y must stay closed.
    Press(Tile(0, 2));
    EXPECT_EQ(Tiles(), "X __|_ _|__|");

    // Neither the open tile nor the gap swallows the next wand.
    Press(*Hud().wand->core);
    Press(Tile(0, 0));
    Press(Tile(0, 1));
    Press(Tile(1, 2));
    EXPECT_EQ(Tiles(), "X __|_ O|__|");

    // X and O are open by now, so five hints open the five tiles that are left.
    for (int hint = 0; hint < 5; ++hint) Press(*Hud().hint->core);
    EXPECT_EQ(Tiles(), "X YZ|G O|AB|");
    Press(*Hud().wand->core);
    // Two of the three wands opened a tile. The last press had no closed tile to offer and took
    // none.
    EXPECT_EQ(Owned(ItemId::kWand), 1);
}

TEST_F(ProGame, TheTutorialUnlocksAWandThatThePlayerAlreadyOwns) {
    Wallet::Gain(ItemId::kWand, 2, "test");
    Start(2);
    // Still 2, so the tutorial adds no wand for a player who has some.
    EXPECT_EQ(Owned(ItemId::kWand), 2);
    Press(*Hud().wand->core);
    EXPECT_EQ(Owned(ItemId::kWand), 1);
}

TEST_F(ProGame, APlayerWhoCannotPayGetsAHintForAVideo) {
    Start();
    Press(*Hud().hint->core);
    EXPECT_EQ(AdManager::Instance().ImpressionCount(), 1);
    EXPECT_EQ(Tiles(), "X __|_ _|__|");
}

TEST_F(ProGame, TheVideoMarkGoesOnceABonusWordHasPaidForAHint) {
    // 98 coins are too few for a hint. The 3 from the bonus word make 101, which is enough.
    Wallet::Gain(ItemId::kCoin, 98, "test");
    Start();
    EXPECT_TRUE(Hud().hint->IsActiveRewardVideoMark());
    DragRow(2, 2);
    RunFor(3);
    EXPECT_FALSE(Hud().hint->IsActiveRewardVideoMark());
}

TEST_F(ProGame, ABonusWordPaysForEveryTileWithItsFindAndOnceWhateverBecomesOfItsFlight) {
    Start();
    // Each coin waits a little below the middle of its tile.
    for (const auto& tile : Game().keywordBoard->GetBonusWord(0)->Letters()) {
        const Vec3 rest = static_cast<ProMode::BonusWordLetter&>(*tile).coinIcon->LocalPosition();
        EXPECT_FLOAT_EQ(rest.y, -0.02f);
        EXPECT_FLOAT_EQ(rest.z, -0.1f);
    }
    DragRow(2, 2);
    // Short enough that the coins are still on their way, while the wallet already holds them.
    RunFor(0.3f);
    EXPECT_TRUE(Game().keywordBoard->GetBonusWord(0)->IsMarked());
    EXPECT_EQ(Owned(ItemId::kCoin), 3);
    // Ending the game cuts the flight short. The coins must be neither lost nor paid a second
    // time, now or after the wait.
    Game().EndGame();
    EXPECT_EQ(Owned(ItemId::kCoin), 3);
    RunFor(3);
    EXPECT_EQ(Owned(ItemId::kCoin), 3);
}

TEST_F(ProGame, TheLevelsClearStoresThePackageAndPaysItsRewardBeforeTheCeremony) {
    Start();
    DragRow(0, 3);
    DragRow(1, 2);
    DragRow(2, 2);
    const Data::Package& package = Root::Data().proPackages.at(1);
    // Stops at the first frame in which the level is stored as clear, so the checks below see the
    // state before the popup opens.
    ASSERT_TRUE(RunUntil([&] { return package.levels[0].record().isClear; }, 3));
    EXPECT_TRUE(package.record().isClear);
    // The bonus word's 3 and the package's 40, while the board still shows its clear.
    EXPECT_EQ(Owned(ItemId::kCoin), 43);
    EXPECT_FALSE(Scene::IsPopupOpen());
}

TEST_F(ProGame, AVideoDoublesThePackagesReward) {
    Start();
    DragRow(0, 3);
    DragRow(1, 2);
    DragRow(2, 2);
    // Leaves time for the clear to play out and the popup to open, as the lookup after it throws
    // without one.
    RunFor(12);
    auto& popup = *SceneObject::FindAll<ProMode::ClearProModePopupHandler>().at(0);
    // The package pays as its popup opens, the video its second half as it ends, and the claim only flies them.
    EXPECT_EQ(Owned(ItemId::kCoin), 43);
    Press(*popup.rewardVideoButtonTr);
    EXPECT_EQ(Owned(ItemId::kCoin), 83);
    Press(*popup.claimButtonTr, 7);
    EXPECT_EQ(Owned(ItemId::kCoin), 83);
    EXPECT_EQ(Scene::CurrentScene()->Name(), "PMPackageScene");
}

TEST_F(ProGame, TheHintIsProposedAfterFiveIdleSecondsOrFiveMisses) {
    // The button rests at height 0 and is above it only during a jump.
    const auto isJumping = [] { return Hud().hint->core->LocalPosition().y > 0; };
    Start();
    for (int miss = 1; miss <= 5; ++miss) {
        DragRow(5, 3);
        RunFor(0.1f);
        EXPECT_EQ(isJumping(), miss == 5);
    }
    RunFor(1.5f);
    DragRow(0, 3);
    // The find starts the idle time again: nothing at 4 seconds, a jump by 5.2. Waiting for it
    // frame by frame catches the button while it is off its rest.
    RunFor(4);
    EXPECT_FALSE(isJumping());
    EXPECT_TRUE(RunUntil(isJumping, 1.2f));
}

}  // namespace
