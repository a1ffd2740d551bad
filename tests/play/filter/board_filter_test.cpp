/*
 * Tests two parts that work on letters and directions without a visible board. DirectionPicker
 * keeps its supply in static state: Init fills it, Pick proposes a direction and PickComplete uses
 * it up, so what one call of PickAll leaves is there for the next. WWConverter looks for listed
 * words in a board given as one string, row after row, and replaces their letters unless a cell is
 * protected. Its replacements are random, so the tests check which cells changed and not what they
 * became.
 */
#include <gmock/gmock.h>

#include "play/filter/direction_picker.h"
#include "play/filter/ww_converter.h"
#include "support/frames.h"

namespace {

using enum GameUtility::DIRECTION;
using GameUtility::MODE;
using testing::AnyOf;
using testing::UnorderedElementsAre;
using Directions = std::vector<GameUtility::DIRECTION>;

// Picks until NONE, which means that nothing allowed by the list is left, not that the supply is
// empty.
Directions PickAll(const Directions& blackList = {}) {
    Directions picked;
    for (auto direction = DirectionPicker::Pick(blackList); direction != NONE;
         direction = DirectionPicker::Pick(blackList)) {
        picked.push_back(direction);
        DirectionPicker::PickComplete(direction);
    }
    return picked;
}

TEST(DirectionPicker, DealsEachDifficultyAsOftenAsAsked) {
    DirectionPicker::Init(std::array{1, 0, 2, 1}, MODE::DEFAULT);
    // The counts stand for groups of directions: one of NW or SW, two of NE or SE, and one of E or
    // S. The second count, for the remaining group, is 0.
    EXPECT_THAT(PickAll(), UnorderedElementsAre(AnyOf(NW, SW), AnyOf(NE, SE), AnyOf(NE, SE), AnyOf(E, S)));

    DirectionPicker::Init(std::array{2, 3}, MODE::HOLIDAY_MISSION);
    // In this mode the two counts are for W and E, and the black list has no effect.
    EXPECT_THAT(PickAll({E, W}), UnorderedElementsAre(W, W, E, E, E));
}

TEST(DirectionPicker, AvoidsTheBlackList) {
    DirectionPicker::Init(std::array{0, 3, 0, 20}, MODE::DEFAULT);
    // With E barred, the last group can give nothing but S; twenty in a row would hardly come
    // about by chance. The three picks of the W and N group are held back and come out in the next
    // call.
    EXPECT_EQ(PickAll({E, W, N}), Directions(20, S));
    EXPECT_EQ(PickAll().size(), 3u);
}

// Passes false to Init, which is enough for a converter that has no list yet.
WWConverter ConverterOf(std::string_view list) {
    test::PutResource("list", list);
    WWConverter converter;
    EXPECT_TRUE(converter.Init("list", false));
    return converter;
}

TEST(WWConverter, RerollsTheUnprotectedLettersOfAForwardWord) {
    WWConverter converter = ConverterOf(R"([ "bad", "BADGE" ])");
    // Three wide and five high; "#" marks the letters that must change.
    const struct {
        std::string board, changed;
        std::vector<int> protectedCells;
    } cases[] = {
        {"............BAD", "............###"},      {"..B..A..D..G..E", "..#..#..#......"},
        {"B...A...D......", "#...#...#......"},      {"........D.A.B..", "........#.#.#.."},
        {"DAB............", "..............."},      {".BAD...........", "..............."},
        {"BAD............", "#.#............", {1}}, {"BAD............", "...............", {0, 1, 2}},
    };
    for (const auto& c : cases) {
        const std::string result = converter.Execute(c.board, 3, 5, c.protectedCells);
        std::string changed;
        // Works because a rerolled letter differs from the one it replaces; otherwise a change
        // could look like a dot.
        for (size_t i = 0; i < result.size(); ++i) changed += result[i] == c.board[i] ? '.' : '#';
        EXPECT_EQ(changed, c.changed) << c.board;
    }
}

TEST(WWConverter, ConfirmationCatchesWordsThatARerollMade) {
    WWConverter converter = ConverterOf(R"(["XA", "XB", "XC", "XD"])");
    int missedByOnePass = 0;
    for (int i = 0; i < 100; ++i) {
        // X is protected, so the second letter alone can change, and it may land on a letter that
        // spells a listed word again. One call of Execute can leave such a word, while
        // Confirmation must not.
        missedByOnePass += converter.Execute("XA", 2, 1, std::array{0})[1] <= 'D';
        EXPECT_GT(converter.Confirmation("XA", 2, 1, std::array{0})[1], 'D');
    }
    EXPECT_GT(missedByOnePass, 0);
}

TEST(WWConverter, KeepsItsListUntilReset) {
    WWConverter converter = ConverterOf(R"(["BAD"])");
    test::PutResource("empty", "[]");
    EXPECT_FALSE(converter.Init("empty", false));
    EXPECT_EQ(test::Logged("wrongWordList had ALREADY been initialized!"), 1);
    // Even with a reset requested, a missing resource leaves the old list in force: BAD is still
    // replaced below.
    EXPECT_FALSE(converter.Init("nowhere", true));
    EXPECT_EQ(test::Logged("\"nowhere\" is missing"), 1);
    EXPECT_NE(converter.Execute("BAD", 3, 1, {}), "BAD");

    EXPECT_TRUE(converter.Init("empty", true));
    EXPECT_EQ(converter.Execute("BAD", 3, 1, {}), "BAD");
}

TEST(WWConverter, LogsAndSkipsBadInput) {
    WWConverter converter = ConverterOf(R"(["", "BAD"])");
    EXPECT_EQ(test::Logged("Skipped an empty word"), 1);
    // Positions -1 and 3 lie outside the three cells and are logged and skipped; position 0 is
    // valid and keeps the B.
    EXPECT_THAT(converter.Execute("BAD", 3, 1, std::array{-1, 0, 3}), testing::MatchesRegex("B[^A][^D]"));
    EXPECT_EQ(test::Logged("Skipped ignorePos"), 2);
    // Three letters cannot fill a board of 3 by 2, so the text comes back unchanged.
    EXPECT_EQ(converter.Execute("BAD", 3, 2, {}), "BAD");
}

}  // namespace
