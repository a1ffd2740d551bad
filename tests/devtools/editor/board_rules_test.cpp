#include "devtools/editor/board_rules.h"

#include <gtest/gtest.h>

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
        const auto found = FindNegativeWord(c.level, {"", "RAT"});
        EXPECT_EQ(found ? found->line.text : "", c.line) << c.level.board;
    }
}

TEST(EditorRules, ALevelThatDoesNotFitItsBoardIsRefused) {
    EXPECT_FALSE(FindLayoutFault(LevelOf(2, "ABCD", {{"A D", {0, 0, SE}}}), true));
    EXPECT_FALSE(FindLayoutFault(LevelOf(2, "ABCDEF", {{"EF", {0, 2, E}}}), false));
    for (const Data::Level& level :
         {LevelOf(1, "A"), LevelOf(0, ""), LevelOf(2, "ABC"), LevelOf(2, "ABCDEF"),
          LevelOf(2, "ABCD", {{"ABC", {0, 0, E}}}), LevelOf(2, "ABCD", {{"AB", {0, 0, NONE}}}),
          LevelOf(2, "ABCD", {{" ", {0, 0, E}}})})
        EXPECT_TRUE(FindLayoutFault(level, true)) << level.board;
}

TEST(EditorRules, WithoutAListOfItsOwnTheEditorForbidsTheGamesWords) { EXPECT_FALSE(LoadNegativeWords().empty()); }
