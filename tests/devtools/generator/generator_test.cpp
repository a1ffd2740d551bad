/*
 * Lays words out on letter boards and checks the level that the generator delivers. Generate
 * returns whether it succeeded, while the board itself arrives through OnCompleteGenerate, which
 * the fixture copies into its level field. Tests therefore set words, size and difficulty counts
 * first, call Generate, and then read that field together with Unplaced and the log.
 */
#include "devtools/generator/generator.h"

#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "support/frames.h"

namespace {

using GameUtility::MODE;

struct BoardGenerator : testing::Test {
    std::string ReadAt(const Data::Keyword& word) const {
        std::string letters;
        // A cell past the right edge reads as '?', because its index would otherwise wrap into the
        // next row: at size 7, cell 7,0 would give index 7, the start of row 1.
        for (const Point cell : word.Cells()) letters += cell.x < level.size ? level.board.at(IndexOf(cell)) : '?';
        return letters;
    }
    int IndexOf(Point cell) const { return cell.x + cell.y * level.size; }

    Generator& generator = test::Stage().Add<Generator>();
    Data::Level level;
    // The callback writes to level, so this stays declared after it: members are destroyed in
    // reverse order, and the subscription goes first.
    Subscription listening = Generator::OnCompleteGenerate.Subscribe([this](const Data::Level& made) { level = made; });
};

TEST_F(BoardGenerator, LaysALevelsWordsOutAfreshInAllDirections) {
    Data::Level source;
    source.size = 7;
    source.keywords = {{"tea"}, {"hot dog"}, {"toast"}};
    source.hiddenWords = {{"date"}};
    generator.Load(source, MODE::DEFAULT);
    generator.difficultyCount = {2, 2, 2, 2};

    std::set<GameUtility::DIRECTION> directions;
    // Directions differ from run to run. Thirty runs of three keywords give 90 samples, enough to
    // expect each of the eight directions at least once.
    for (int i = 0; i < 30; ++i) {
        ASSERT_TRUE(generator.Generate());
        ASSERT_EQ(level.keywords.size(), 3u);
        // The longest keyword is listed first, in capitals and with its space, though it was given
        // second and in lower case.
        EXPECT_EQ(level.keywords[0].text, "HOT DOG");
        EXPECT_EQ(ReadAt(level.hiddenWords.at(0)), "DATE");
        for (const Data::Keyword& word : level.keywords) {
            EXPECT_EQ(ReadAt(word), word.Letters());
            directions.insert(word.location.direction);
        }
    }
    EXPECT_EQ(directions.size(), 8u);

    // HOTDOG, TOAST, DATE and TEA have 6 + 5 + 4 + 3 = 18 letters, the space taking no cell. Words
    // that cross share cells, which leaves more blanks, hence "at least".
    EXPECT_GE(std::ranges::count(level.board, ' '), 49 - 18);
    generator.Fill();
    EXPECT_THAT(generator.LetterBoard(), testing::MatchesRegex("[A-Z]{49}"));
}

TEST_F(BoardGenerator, SaysSoWhenItStopsEarlyAndStillDelivers) {
    generator._boardSize = 4;
    generator._keywords = {"TEA", "MILK"};
    // The counts add up to one, and one keyword is placed: MILK, the longer, although TEA is
    // listed before it.
    generator.difficultyCount = {0, 0, 0, 1};
    EXPECT_FALSE(generator.Generate());
    ASSERT_EQ(level.keywords.size(), 1u);
    EXPECT_EQ(level.keywords[0].text, "MILK");
    EXPECT_THAT(generator.Unplaced(), testing::ElementsAre("TEA"));

    // COFFEE has six letters and no line of a 4 by 4 board holds more than four. It comes before
    // TEA, so the run stops with a blank board and TEA is reported too, though it would fit.
    generator._keywords = {"TEA", "COFFEE"};
    generator.difficultyCount = {2, 2, 2, 2};
    EXPECT_FALSE(generator.Generate());
    EXPECT_EQ(level.board, std::string(16, ' '));
    EXPECT_THAT(generator.Unplaced(), testing::ElementsAre("COFFEE", "TEA"));
    EXPECT_EQ(test::Logged("------ Keyword 배치할 곳을 찾지 못함"), 2);
}

TEST_F(BoardGenerator, GivesEachWordOfADailyMissionItsOwnRow) {
    generator.currentMode = MODE::HOLIDAY_MISSION;
    generator._boardSize = 3;
    generator.hm_boardHeight = 4;
    generator.hm_difficultyCount = {2, 3};
    generator._keywords = {"AX", "OX", "ELK", "OWL"};
    ASSERT_TRUE(generator.Generate());
    std::set<int> rows;
    for (const Data::Keyword& word : level.keywords) {
        EXPECT_EQ(ReadAt(word), word.text);
        rows.insert(word.location.posY);
    }
    // Four different rows for four words, so no two words share one.
    EXPECT_EQ(rows.size(), 4u);

    // A fifth word on a board four rows high is left over.
    generator._keywords.push_back("X");
    EXPECT_FALSE(generator.Generate());
    EXPECT_THAT(generator.Unplaced(), testing::ElementsAre("X"));
    EXPECT_EQ(test::Logged("--------- Generate Fail !!"), 1);

    // A whole generation leaves none of an earlier one's words out.
    generator._keywords.pop_back();
    ASSERT_TRUE(generator.Generate());
    EXPECT_THAT(generator.Unplaced(), testing::IsEmpty());
}

TEST_F(BoardGenerator, RefusesAWordWithALetterThatNoCellHoldsBeforePlacingAnything) {
    const struct {
        std::vector<std::string> keywords, hiddenWords;
        std::string refused;
    } cases[] = {
        {{"tea", "café"}, {}, "café"}, {{"Éclair"}, {}, "Éclair"}, {{"crème brûlée"}, {}, "crème brûlée"},
        {{"tea"}, {"naïve"}, "naïve"}, {{"STRAßE"}, {}, "STRAßE"}, {{"tab\tle"}, {}, "tab\tle"},
    };
    std::vector<std::string> refusals;
    const Subscription refused =
        Generator::OnRefuseWord.Subscribe([&](const std::string& why) { refusals.push_back(why); });
    generator._boardSize = 12;
    generator.difficultyCount = {2, 2, 2, 2};
    for (const auto& c : cases) {
        // Emptied before each case, so an empty board afterwards shows that no level was
        // delivered.
        level = {};
        refusals.clear();
        generator._keywords = c.keywords;
        generator._hiddenWords = c.hiddenWords;
        EXPECT_FALSE(generator.Generate()) << c.refused;
        EXPECT_TRUE(level.board.empty()) << c.refused;
        // Exactly one refusal is expected, and it quotes the word as it was typed, not in
        // capitals.
        EXPECT_THAT(refusals, testing::ElementsAre(testing::StartsWith("\"" + c.refused + "\" holds \"")));
        // The list must come back untouched, including "tea", which stands before the refused word
        // and is still in lower case.
        EXPECT_EQ(generator._keywords, c.keywords) << c.refused;
    }

    // Letters of A to Z, in either case, and the other printable signs lie one a cell as ever.
    refusals.clear();
    generator._keywords = {"cafe", "r2-d2"};
    generator._hiddenWords = {};
    ASSERT_TRUE(generator.Generate());
    EXPECT_THAT(refusals, testing::IsEmpty());
    ASSERT_EQ(level.keywords.size(), 2u);
    for (const Data::Keyword& word : level.keywords) EXPECT_EQ(ReadAt(word), word.text);
    // "r2-d2" has five signs and sorts ahead of the four of CAFE, which puts CAFE at index 1.
    EXPECT_EQ(level.keywords[1].text, "CAFE");
}

TEST_F(BoardGenerator, ListsNeitherEmptyNorExtraWords) {
    generator._boardSize = 5;
    generator._keywords = {" ", "TEA"};
    generator._extraWords = {"box"};
    generator.difficultyCount = {0, 0, 0, 2};
    EXPECT_TRUE(generator.Generate());
    EXPECT_EQ(level.keywords.size(), 1u);
    // TEA has no X, so this one can come only from the extra word, which is on the board yet
    // missing from the keywords.
    EXPECT_THAT(level.board, testing::HasSubstr("X"));
    EXPECT_EQ(test::Logged("Skipped an empty word"), 1);
    EXPECT_EQ(test::Logged("--- ExtraWord 아직 준비 안됨"), 1);
}

}  // namespace
