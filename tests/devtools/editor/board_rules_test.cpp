/*
 * Checks the rules a level must meet in the editor: no forbidden word may show on the board
 * outside its own words, and the words must fit the board. Boards are one string read row by row,
 * and the level's size is the width, so the height follows from the length. The tests build small
 * levels and look at the fault that is returned, where an empty result means the level is fine.
 */
#include "devtools/editor/board_rules.h"

#include <gmock/gmock.h>

using namespace LevelEditor;
using enum GameUtility::DIRECTION;

namespace {

Data::Level LevelOf(int size, std::string board, std::vector<Data::Keyword> keywords = {}) {
    Data::Level level;
    level.size = size;
    level.board = std::move(board);
    level.keywords = std::move(keywords);
    return level;
}

}  // namespace

TEST(EditorRules, AForbiddenWordIsExcusedOnlyWithinTheCellsOfAWord) {
    const Data::Keyword brat{"BRAT", {0, 0, E}};
    // RAT lies wholly inside the cells of BRAT in the first two cases. BRATRAT has a second one in
    // cells 4 to 6, and BRATARX has one read backwards from cell 5 to 3, sharing only the T. The
    // last two boards are 3 wide and 6 high.
    const struct {
        Data::Level level;
        std::string line;
    } cases[] = {
        {LevelOf(7, "BRATXXX", {brat}), ""},
        {LevelOf(7, "XXXTARB", {{"BRAT", {6, 0, W}}}), ""},
        {LevelOf(7, "BRATRAT", {brat}), "BRATRAT"},
        {LevelOf(7, "BRATARX", {brat}), "BRATARX"},
        // On the last diagonals of a board that is taller than wide.
        {LevelOf(3, "XXXXXXXXXRXXXAXXXT"), "RAT"},
        {LevelOf(3, "XXXXXXXXXXXTXAXRXX"), "TAR"},
    };
    for (const auto& c : cases) {
        // The empty word in the list must match nothing, or the first two cases would report a
        // line.
        const auto found = FindNegativeWord(c.level, {"", "RAT"});
        EXPECT_EQ(found ? found->line.text : "", c.line) << c.level.board;
    }
}

TEST(EditorRules, ALevelThatDoesNotFitItsBoardIsRefused) {
    // The space in "A D" takes up no cell, so A and D are diagonal neighbours and the word fits.
    EXPECT_FALSE(FindLayoutFault(LevelOf(2, "ABCD", {{"A D", {0, 0, SE}}}), true));
    // With false a board may be taller than wide; the same six letters are refused below with
    // true.
    EXPECT_FALSE(FindLayoutFault(LevelOf(2, "ABCDEF", {{"EF", {0, 2, E}}}), false));
    for (const Data::Level& level :
         {LevelOf(1, "A"), LevelOf(0, ""), LevelOf(2, "ABC"), LevelOf(2, "ABCDEF"),
          LevelOf(2, "ABCD", {{"ABC", {0, 0, E}}}), LevelOf(2, "ABCD", {{"AB", {0, 0, NONE}}}),
          LevelOf(2, "ABCD", {{" ", {0, 0, E}}})})
        EXPECT_TRUE(FindLayoutFault(level, true)) << level.board;
}

TEST(EditorRules, ALetterOfMoreThanOneByteIsRefusedWhereverItLies) {
    // A board with the word's bytes along its cells, one a cell, as the editor used to lay them.
    const auto laidOut = [](Data::Keyword word) {
        Data::Level level = LevelOf(5, std::string(25, 'X'), {word});
        // É takes two bytes, so CAFÉ covers five cells. Upwards or diagonally its two bytes are
        // not neighbours in the board string, and looking at the board alone would not find the
        // letter.
        for (size_t i = 0; const Point cell : word.Cells()) level.board.at(cell.x + cell.y * 5) = word.Letters()[i++];
        return level;
    };
    for (const Data::Keyword& word : {Data::Keyword{"CAFÉ", {0, 0, E}}, Data::Keyword{"CAFÉ", {4, 4, N}},
                                      Data::Keyword{"CAFÉ", {0, 0, SE}}, Data::Keyword{"É T", {4, 1, SW}}})
        EXPECT_THAT(FindLayoutFault(laidOut(word), true),
                    testing::Optional(testing::HasSubstr("\"" + word.text + "\"")))
            << word.text;

    Data::Level accentedBoard = laidOut({"CAFÉ", {0, 0, E}});
    // Without its word the board itself is blamed, as the two bytes lie side by side in the first
    // row.
    accentedBoard.keywords.clear();
    EXPECT_THAT(FindLayoutFault(accentedBoard, true), testing::Optional(testing::StartsWith("The board holds \"É\"")));
    EXPECT_FALSE(FindLayoutFault(LevelOf(2, "CA E", {{"CA", {0, 0, E}}}), true));
}

TEST(EditorRules, WithoutAListOfItsOwnTheEditorForbidsTheGamesWords) { EXPECT_FALSE(LoadNegativeWords().empty()); }
