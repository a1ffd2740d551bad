/*
 * Checks that generated word boards can be won, and that a stored mission record is either kept or
 * replaced by a playable one. A win is judged by playing: each keyword is read off the board at
 * its stated place and handed to FoundWords, which then has to report the level clear. The tests
 * share Root's static data, the word filter and the random generator, so each chooses its data
 * before generating: the sweep takes the shipped categories, the others a small category of their
 * own.
 */
#include "holiday/missions/level_generator.h"

#include <gmock/gmock.h>

#include <ctime>
#include <set>

#include "data/levels/data_container.h"
#include "engine/base/random.h"
#include "holiday/missions/mission_setup.h"
#include "platform/util/singleton.h"
#include "play/filter/ww_converter.h"
#include "play/words/word_rules.h"
#include "support/frames.h"

namespace {

using namespace HolidayMode::LevelGenerator;
using GameUtility::DIFFICULTY, GameUtility::DIRECTION;

// Drags every word where it is said to lie.
bool IsWinnable(const Data::Level& level) {
    FoundWords found;
    found.Reset(level.keywords);
    for (const Data::Keyword& word : level.keywords) {
        std::string dragged;
        // Cells beyond the left or right edge are left out, so an overhanging word comes out
        // short. Without the test, x = 6 on a board 6 wide would read the first cell of the next
        // row. A row below the board makes at() throw.
        for (const Point cell : word.Cells())
            if (cell.x >= 0 && cell.x < level.size) dragged += level.board.at(cell.y * level.size + cell.x);
        // A word that does not match is not added, so one misplaced keyword is enough to keep
        // IsClear() false.
        if (found.Match(dragged)) found.Add(dragged);
    }
    return found.IsClear();
}

// Replaces the data of the whole process with a single category, which therefore has index 0.
void UseCategory(std::vector<std::string> words) {
    auto root = std::make_unique<Data::Root>();
    root->categories.push_back({.keywords = std::move(words)});
    Root::SetStaticInstance(std::move(root));
}

TEST(LevelGenerator, EveryShippedCategoryGivesWinnableBoardsInWellUnderAFrame) {
    constexpr int kSeeds = 20;
    Root::SetPostfix("MASTER");
    ASSERT_TRUE(Singleton<WWConverter>::Instance().Init("NegativeWordsJson", false));
    // The loop below uses the constant as its limit, so the data must have exactly as many
    // categories.
    ASSERT_EQ(Root::Data().categories.size(), GameUtility::kCategoryCount);

    for (int category = 0; category < GameUtility::kCategoryCount; ++category) {
        for (const DIFFICULTY difficulty : {DIFFICULTY::EASY, DIFFICULTY::NORMAL, DIFFICULTY::HARD}) {
            const Configuration& config = ConfigOf(difficulty);
            // Processor time, so that a busy machine does not fail it.
            const std::clock_t start = std::clock();
            for (int seed = 0; seed < kSeeds; ++seed) {
                // Each category gets its own run of seeds, for instance 40 to 59 for category 2,
                // and a failure can be repeated. The three difficulties use the same ones.
                Random::Seed(category * kSeeds + seed);
                const Data::Level level = Generate(category, difficulty);
                SCOPED_TRACE(level.board);
                ASSERT_EQ(level.Rows(), config.boardHeight);
                ASSERT_TRUE(std::ranges::all_of(level.board, [](char c) { return c >= 'A' && c <= 'Z'; }));
                ASSERT_TRUE(IsWinnable(level));

                // Counting distinct rows shows that no two words share one: two words in a row
                // would leave the set smaller than keywordCount().
                std::set<int> rows;
                int reversed = 0;
                for (const Data::Keyword& word : level.keywords) {
                    rows.insert(word.location.posY);
                    reversed += word.location.direction == DIRECTION::W;
                }
                ASSERT_EQ(std::ssize(rows), config.keywordCount());
                ASSERT_EQ(reversed, config.high);
            }
            // The average for one board, in seconds of processor time: 20 boards may take 0.1 s
            // together. The checks above are part of the measured time.
            EXPECT_LT(double(std::clock() - start) / CLOCKS_PER_SEC / kSeeds, 0.005);
        }
    }
}

TEST(LevelGenerator, FallsBackOnTheWordsThatFitWhenNoDrawDoes) {
    UseCategory({"CAT", "HOT DOG", "ELEPHANT", "OWL"});
    const Data::Level level = Generate(0, DIFFICULTY::EASY);

    // The log line shows that the drawing did fail, since a lucky draw would give a winnable board
    // as well.
    EXPECT_GT(test::Logged("--------- Generate Fail !!"), 0);
    EXPECT_TRUE(IsWinnable(level));
    ASSERT_EQ(level.keywords.size(), 3);
    EXPECT_EQ(level.keywords.front().text, "HOT DOG");
}

TEST(MissionSetup, KeepsASoundRecordAndReplacesABrokenOne) {
    UseCategory({"CAT", "DOG", "OWL"});
    // The board has none of the category's words in either direction, so a newly generated
    // winnable board cannot equal it and be taken for the kept one.
    const std::string board = "YAKAAA";
    const std::vector<Data::Keyword> words{{"YAK", {0, 0, DIRECTION::E}}};
    const struct {
        const char* name;
        Data::LevelRecord record;
        bool isKept;
    } cases[] = {
        {"sound", {.board = board, .keywords = words, .category = 0}, true},
        {"never played", {}, false},
        {"blank cell", {.board = "YAK AA", .keywords = words, .category = 0}, false},
        {"no words", {.board = board, .category = 0}, false},
        {"long word", {.board = board, .keywords = std::vector<Data::Keyword>{{"YAK AAA"}}, .category = 0}, false},
        {"lost category", {.board = board, .keywords = words, .category = 7}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Data::Level level;
        level.SetRecord(c.record);
        // The category is settled first because new words are drawn from it: the record with
        // category 7 has to move to 0 before a board can be made.
        DailyMissions::CheckAndGenerateCategory(level);
        DailyMissions::CheckAndGenerateBoardAndKeyword(level, DIFFICULTY::EASY);
        EXPECT_EQ(level.board == c.record.board, c.isKept);
        // The record has to follow the level, or the next load would bring the broken board back.
        EXPECT_EQ(level.record().board, level.board);
        EXPECT_EQ(level.record().category, 0);
        EXPECT_TRUE(IsWinnable(level));
    }
}

}  // namespace
