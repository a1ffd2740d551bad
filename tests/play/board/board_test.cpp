/*
 * Tests the letter board through what a player does: dragging over tiles, using a pinwheel,
 * getting hints, clearing a level and collecting a coin. Tiles are recognised by their letters,
 * which follow from their cells, so a selected or thrown string tells exactly which cells were
 * involved. Animations are either run for some time or completed at once, and several tests look
 * at the board halfway through one.
 */
#include "board_fixture.h"
#include "data/wallet/marrowby_instance.h"
#include "data/wallet/wallet.h"
#include "engine/base/strings.h"
#include "engine/io/prefs_file.h"
#include "engine/loop/application.h"
#include "engine/scene/camera.h"
#include "modules/pool/pool.h"
#include "play/board/hint_effect.h"
#include "ui/coins/coin_counter.h"

namespace {

using Board = BoardFixture;

// The result follows the order of Letters(), not the order in which the tiles were thrown.
std::string Thrown(const LetterGrid& grid) {
    std::string text;
    for (const auto& tile : grid.Letters())
        if (tile->IsThrew()) text += tile->Text();
    return text;
}

TEST_F(Board, ADragSnapsToALineAndStopsAtTheEdgeAndAtThrownTiles) {
    Load(5);
    // The drag takes the nearest of eight directions and the longer of its two distances. From (0,
    // 0) to (3, 2) that is the diagonal with three steps, ending at S in (3, 3). From (3, 3) to
    // (4, 1) it would be two steps, but the edge stops it after O.
    const struct {
        Point from, to;
        const char* text;
    } cases[] = {{{1, 1}, {1, 1}, "G"},  {{0, 0}, {3, 2}, "AGMS"},  {{0, 0}, {3, 1}, "ABCD"},
                 {{3, 3}, {4, 1}, "SO"}, {{2, 0}, {3, 4}, "CHMRW"}, {{4, 4}, {2, 3}, "YSM"}};
    for (const auto& c : cases) EXPECT_EQ(Select(c.from, c.to).text, c.text);

    Tile(2, 2).AnimateThrow();
    EXPECT_EQ(Select({0, 0}, {3, 2}).text, "AG");
    // The thrown tile is the first neighbour, so the selection stays at its starting tile.
    EXPECT_EQ(Select({1, 2}, {4, 2}).text, "L");
}

TEST_F(Board, OnlyANewEndCountsAsAChange) {
    Load(5);
    DragTracker drag(board);
    std::vector<std::string> seen;
    drag.changed.Subscribe(board, [&](const Selection& selection) { seen.push_back(selection.text); });
    drag.Press(Tile(0, 0));
    for (const Point cell : {Point(0, 0), {3, 0}, {3, 1}, {0, 0}}) drag.Drag(*board.At(cell));
    // Four drags, two reports: the first stays on the pressed tile, and the third, to (3, 1),
    // snaps to the same ABCD as the second.
    EXPECT_THAT(seen, testing::ElementsAre("ABCD", "A"));
    drag.Drop();
    EXPECT_FALSE(drag.Release());
}

TEST_F(Board, TheGapsBetweenTilesAnswerButCornersDoNotDeflectADrag) {
    Load(6);
    // Turns a place in cells, where whole numbers are tile centres, into a ray. Rows count
    // downwards while world y points up, hence the -1.
    const auto rayAt = [&](Vec2 cell) {
        const Camera& camera = *Camera::Of(board);
        const Vec2 world = Vec2(Tile(0, 0).Position()) + cell * Vec2(1, -1) * Tile(0, 0).size;
        return camera.RayThrough(camera.WorldToScreen(world));
    };
    // A press goes to the nearest tile, here by rounding to (3, 1), and still counts slightly
    // outside the board, though not 0.7 of a tile beyond its edge.
    EXPECT_EQ(board.PickPressed(rayAt({2.55f, 1.45f})), &Tile(3, 1));
    EXPECT_EQ(board.PickPressed(rayAt({-0.6f, 5.6f})), &Tile(0, 5));
    EXPECT_EQ(board.PickPressed(rayAt({2, 6.2f})), nullptr);
    EXPECT_EQ(board.PickDragged(rayAt({4, 1.45f})), &Tile(4, 1));
    // The same spot that answers a press is too near a corner for a drag, so a diagonal drag is
    // not pulled to a tile beside its line.
    EXPECT_EQ(board.PickDragged(rayAt({2.55f, 1.45f})), nullptr);

    const Ray hole = rayAt({2, 2});
    Tile(2, 2).AnimateThrow();
    EXPECT_EQ(board.PickPressed(hole), nullptr);
    // A drag still has to find the hole, since it may point across it; a press there has nothing
    // to start with.
    EXPECT_EQ(board.PickDragged(hole), &Tile(2, 2));

    test::Stage(1).Add<BoxCollider>(Vec2(100));
    EXPECT_EQ(board.PickPressed(rayAt({2.55f, 1.45f})), nullptr) << "under a popup";
}

TEST_F(Board, APinwheelThrowsARowsWorthOfTilesThatNoWordNeeds) {
    Load(3);
    // The space in the first word takes up no cell, so A, B and C are needed. AD keeps D as well.
    // OFF would leave the board after its first cell, so it does not protect I.
    board.CheckAndSavePureLetter({{"A BC", {0, 0, DIRECTION::E}}, {"AD", {}}, {"OFF", {2, 2, DIRECTION::E}}});
    board.UsePinwheel();
    EXPECT_EQ(Thrown(board).size(), 3u);
    EXPECT_TRUE(board.IsRemainPureLetter());
    board.UseRewardPinwheel({});
    test::RunFor(1.3f);
    // Nine tiles less the four needed leave five; the first pinwheel took three of them and this
    // one takes the other two.
    EXPECT_EQ(Thrown(board), "EFGHI");
    EXPECT_FALSE(board.IsRemainPureLetter());
}

TEST_F(Board, NothingOfOneLevelReachesTheNext) {
    Load(3);
    board.CheckAndSavePureLetter({});
    board.UsePinwheel();
    board.PlayScaleHint("A", 1.4f);
    // If the reward's callback outlived the reset, it would fail the test.
    board.UseRewardPinwheel([] { ADD_FAILURE(); });
    test::RunFor(0.5f);
    board.ResetBoard();
    test::RunFrames(2);

    Load(3);
    board.CheckAndSavePureLetter({});
    test::RunFor(2);
    EXPECT_EQ(Thrown(board), "");
    EXPECT_TRUE(KSPool::GetUsingItems(HintEffect::kTemplate).empty());
    // Checks that the scale hint and the throws, cut off midway, left no scale or rotation on the
    // tiles of the new level.
    for (const auto& tile : board.Letters()) {
        EXPECT_EQ(tile->label->LocalScale(), Vec3(1));
        EXPECT_EQ(tile->LocalRotation(), 0);
    }
}

TEST_F(Board, AHintStaysUntilEveryWordItWasGivenForIsFound) {
    Load(3);
    Letter& tile = Tile(1, 1);
    // A stop without a hint must not be counted in advance: two hints follow, and it still takes
    // two stops to end them.
    tile.StopHintAnimation(false);
    tile.AnimateHint();
    tile.AnimateHint();
    test::RunFor(5);
    tile.StopHintAnimation(false);
    EXPECT_TRUE(tile.Object().GetInChildren<HintEffect>());
    tile.StopHintAnimation(false);
    EXPECT_FALSE(tile.Object().GetInChildren<HintEffect>());
}

TEST_F(Board, EveryLayoutShrinksToTheSamePlaceAtTheClear) {
    for (SquareBoard* each : {&board, &AddBoard<SquareBoard>(screen, kClassicLayout)}) {
        EXPECT_NEAR(each->Position().y, (each == &board ? kPopLayout : kClassicLayout).boardY, 1e-3);
        each->PlayClearAnimation().Complete();
        EXPECT_NEAR(each->Position().y, PlayLayout::kClearedBoardY, 1e-3);
    }
}

TEST_F(Board, ATilesCoinIsCreditedAndSavedBeforeItFlies) {
    MarrowbyInstance store;
    store.Initialize();
    RegisterCoinTemplates();
    Load(5);
    bool isLanded = false;
    Tile(2, 2).GetCoin(12, {4, 8, 0}, [&] { isLanded = true; });
    // Read from the file before a single frame has run, so the coin is stored even if the game is
    // closed during the flight.
    const auto stored = engine::PrefsFile(Application::DataFolder()).Load().at("wallet_inventory");
    EXPECT_TRUE(Strings::Contains(std::get<std::string>(stored), R"("coin", 12,)"));
    test::RunFor(2);
    EXPECT_TRUE(isLanded);
    EXPECT_EQ(Wallet::GetItemCount("coin"), 12);
}

}  // namespace
