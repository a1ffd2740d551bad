// The smart screen on a board of the test's own, played through real input.

#include <gtest/gtest.h>

#include "data/levels/data_container.h"
#include "data/menus/menu_infos.h"
#include "data/wallet/marrowby_instance.h"
#include "data/wallet/wallet.h"
#include "modes/smart/game_manager.h"
#include "modes/smart/play_scene_view.h"
#include "play/board/board_view.h"
#include "play/effects/effects_view.h"
#include "play/marking/marking_view.h"
#include "play/session/button_fit.h"
#include "play/session/saved_finds.h"
#include "support/frames.h"
#include "ui/director/scene.h"
#include "ui/input/input_manager.h"
#include "ui/templates.h"

using GameUtility::LETTER_AREA;
using namespace test;

namespace {

// One turn of the large area shows GDA and FCJK; the small one touches no word. The J is a clue.
Data::Level Scrambled() {
    Data::Level level;
    level.key = "level";
    level.size = 6;
    level.board =
        "ABCXXX"
        "DEFXXX"
        "GHIJKX"
        "XXXLXX"
        "XXXMPQ"
        "XXXXRS";
    // The locations are those of the solved board. A clockwise turn makes the left column, read
    // upward, the top row, so G, D, A comes to row 0, and the right column becomes row 2 with F
    // and C beside the J.
    level.keywords = {{"GDA", {0, 0, DIRECTION::E}}, {"FCJK", {1, 2, DIRECTION::E}}, {"JLM", {3, 2, DIRECTION::S}}};
    level.areaInfos = {{LETTER_AREA::ROLLING, 0, 0, 2, 2}, {LETTER_AREA::ROLLING, 4, 4, 5, 5}};
    // Tile 15 is column 3 of row 2, as 2 * 6 + 3 = 15. It counts 2 because FCJK and JLM cross
    // there.
    level.objectInfos["15"] = {.v1 = 2};
    return level;
}

struct SmartPlay : testing::Test {
    // The order matters: the finds are saved for a level looked up in the new root, and they must
    // be stored before the scene opens and restores them.
    void Start(Data::Level level = Scrambled(), std::vector<std::string> savedFinds = {}) {
        auto root = std::make_unique<Data::Root>();
        Data::Package& package = root->packages.emplace_back();
        package.key = package.name = package.display = "MEADOW";
        package.levels = {std::move(level)};
        Root::SetStaticInstance(std::move(root));
        SaveMarkedKeywords(*Root::Data().FindLevel(0, 0), savedFinds);
        ButtonFit::MarkDone();
        store.Initialize();
        Wallet::Gain(ItemId::kCoin, 1000, "test");
        InputManagerWithStylusPen::Instance();
        RegisterUiTemplates();
        RegisterBoardTemplates();
        RegisterMarkingTemplate();
        RegisterEffectTemplates();
        RegisterSmartTemplates();
        BuildSmartModePlayScene();
        Scene::ChangeTo("SmartModePlayScene", PlaySceneParam{0, 0});
        RunFor(2);
    }

    static SmartMode::GameManager& Game() { return *SceneObject::FindAll<SmartMode::GameManager>().at(0); }
    static SmartMode::LetterBoard& Board() { return *SceneObject::FindAll<SmartMode::LetterBoard>().at(0); }
    // The board answers with the tile that stands on the cell now, not the one stored there, so
    // this also holds after turns.
    static Vec2 Place(Point cell) { return Vec2(Board().At(cell)->Position()); }
    // The J lies outside both areas and never moves. The cast throws if its tile is no clue.
    static int Clue() { return dynamic_cast<SmartMode::ClueLetter&>(*Board().At({3, 2})).Count(); }
    static void TapHub(int area) { Tap(*Board().RollingAreas().at(area)->hub); }
    static void Turn(int area) {
        TapHub(area);
        RunFor(1);
    }

    static std::string LargeArea() {
        std::string text;
        for (const Point cell : SmartMode::Block{{0, 0}, 3}.Cells()) text += Board().At(cell)->Text();
        return text;
    }

    // The tile's position is taken into the bar's own space, so the test works at any angle of the
    // line. It looks at the first marked line only.
    static bool IsUnderLine(Point cell) {
        const Sprite& bar = *Game().uiManager->marking->lines->MarkedLines().at(0)->image;
        return bar.LocalBounds().Contains(Vec2(bar.ToLocal(Place(cell))));
    }

    MarrowbyInstance store;
};

TEST_F(SmartPlay, EachTapTurnsAnAreaAQuarterClockwiseWithItsLettersUpright) {
    Start();
    const Vec2 corner = Place({2, 0});
    for (const char* expected : {"GDAHEBIFC", "IHGFEDCBA", "CFIBEHADG", "ABCDEFGHI", "GDAHEBIFC"}) {
        Turn(0);
        EXPECT_EQ(LargeArea(), expected);
        EXPECT_NEAR(glm::distance(Place({2, 0}), corner), 0, 1e-3);
        // Whole turns count as upright. The remainder is the distance to the nearest multiple of
        // 360, so 359.999 gives -0.001.
        EXPECT_NEAR(std::remainder(Board().At({2, 0})->Rotation(), 360.f), 0, 1e-2);
    }
}

TEST_F(SmartPlay, ATurningAreaIgnoresTapsAndHintsWaitForEveryTurn) {
    Start();
    TapHub(0);
    RunFor(0.3f);
    TapHub(0);
    TapHub(1);
    // Now 0.7 seconds after its first tap the large area is at rest, while the small one is only
    // 0.4 seconds into its turn. The hint must still be refused and cost nothing.
    RunFor(0.4f);
    ASSERT_FALSE(Board().RollingAreas()[0]->IsRolling());
    Tap(*Game().uiManager->hint->core);
    EXPECT_EQ(Wallet::GetItemCount(ItemId::kCoin), 1000);

    RunFor(2);
    EXPECT_EQ(LargeArea(), "GDAHEBIFC");
    Tap(*Game().uiManager->hint->core);
    EXPECT_EQ(Wallet::GetItemCount(ItemId::kCoin), 900);
}

TEST_F(SmartPlay, ADragThatMeetsATurnIsNeitherAFindNorAMiss) {
    Start();
    Turn(0);
    const Vec2 from = Place({4, 2}), to = Place({1, 2});
    TapHub(0);
    // The line follows FCJK from its K to its F, which the first turn has put in place, while the
    // area is already moving again.
    Drag(from, to);
    RunFor(1);
    EXPECT_EQ(Game().UnfoundWords().size(), 3u);
    EXPECT_EQ(Game().uiManager->proposer.continuousFailCount, 0);
}

TEST_F(SmartPlay, ATurnDropsOnlyAHeldDragOverItsOwnCells) {
    Start();
    Turn(0);
    // The small area is far from JLM, which is found; the large one holds half of KJCF, which is neither found nor
    // missed.
    const struct {
        int area;
        Point from, to;
    } drags[] = {{1, {3, 2}, {3, 4}}, {0, {4, 2}, {1, 2}}};
    for (const auto& drag : drags) {
        TapHub(drag.area);
        Press(Place(drag.from));
        MoveTo(Place(drag.to));
        // The turn ends while the pen is still down, so the release meets a board at rest.
        RunFor(1);
        Release();
        // 2 after the first drag, because JLM is found, and 2 again after the second, which was
        // dropped.
        EXPECT_EQ(Game().UnfoundWords().size(), 2u) << "while area " << drag.area << " turned";
    }
    EXPECT_EQ(Game().uiManager->proposer.continuousFailCount, 0);
}

TEST_F(SmartPlay, AHintMarksTheWordsOwnTileInAScrambledArea) {
    Data::Level level = Scrambled();
    // With GDA as the only word the hint has to choose it. Its G belongs at 0,0 but still stands
    // at 0,2.
    level.keywords.resize(1);
    Start(level);
    Tap(*Game().uiManager->hint->core);
    EXPECT_TRUE(Board().At({0, 2})->IsAnimateHint());
}

TEST_F(SmartPlay, ThePinwheelSparesEveryTileOfAnAreaThatAWordTouches) {
    Start();
    while (Board().IsRemainPureLetter()) Board().UsePinwheel();
    std::string left;
    for (const auto& tile : Board().Letters())
        if (!tile->IsThrew()) left += tile->Text();
    EXPECT_EQ(left, "ABCDEFGHIJKLM");
}

TEST_F(SmartPlay, AClueCountsTheWordsThroughItAlsoThoseOfAnEarlierVisit) {
    Start(Scrambled(), {"FCJK"});
    // The saved FCJK has already taken one of the two.
    EXPECT_EQ(Clue(), 1);
    Drag(Place({3, 2}), Place({3, 4}));
    EXPECT_EQ(Clue(), 0);
}

TEST_F(SmartPlay, TheLineOfAWordWithinAnAreaTurnsWithIt) {
    Start();
    // GDA can be found before its area is solved: it reads upward in column 0 and lies in row 0
    // after the turn.
    Drag(Place({0, 2}), Place({0, 0}));
    Turn(0);
    EXPECT_TRUE(IsUnderLine({0, 0}) && IsUnderLine({2, 0}));
}

TEST_F(SmartPlay, ARestoredLineWaitsForItsLetters) {
    // The area starts scrambled again although GDA is already found, so its letters are not yet at
    // the word's own location.
    Start(Scrambled(), {"GDA"});
    Turn(0);
    EXPECT_TRUE(IsUnderLine({0, 0}) && IsUnderLine({2, 0}));
}

TEST_F(SmartPlay, AreasThatMakeNoSenseAreLeftOut) {
    Data::Level level = Scrambled();
    // In turn: shares the tile 2,2 with the large area, reaches column 6 of a board that ends at
    // 5, is 2 wide and 3 high, has its corners swapped, and is of a kind other than ROLLING.
    level.areaInfos.insert(level.areaInfos.end(), {{LETTER_AREA::ROLLING, 2, 2, 3, 3},
                                                   {LETTER_AREA::ROLLING, 5, 0, 6, 1},
                                                   {LETTER_AREA::ROLLING, 0, 3, 1, 5},
                                                   {LETTER_AREA::ROLLING, 1, 5, 0, 4},
                                                   {LETTER_AREA(7), 4, 0, 5, 1}});
    Start(level);
    EXPECT_EQ(Board().RollingAreas().size(), 2u);
}

}  // namespace
