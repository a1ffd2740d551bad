/*
 * Feeds the level and data set checkers with input that is sound but for one deliberate damage,
 * and expects a problem with the matching text. The level tests start from a small hand-made
 * board, the data set test from the shipped set A. Each table pairs an expected text with a
 * function that does the damage to a fresh copy. Further problems may be reported beside the
 * expected one.
 */
#include "levels/rules/validator.h"

#include <gmock/gmock.h>

#include "shipped.h"

namespace {

using namespace levels;
using enum GameUtility::DIRECTION;
using GameUtility::MODE;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

struct Validator : testing::Test, Shipped {};

// Coordinates are column, then row, from 0 at the top left. GRASS fills the top row from the left,
// ROSE climbs the right column from row 4 to row 1, and GATE runs down the left column, sharing
// the G.
Data::Level SoundLevel() {
    Data::Level level;
    level.key = "sample";
    level.description = "In the garden";
    level.size = 6;
    level.board =
        "GRASSQ"
        "ABQQQE"
        "TQQQQS"
        "EQQQQO"
        "QQQQQR"
        "QQQQQQ";
    level.keywords = {{"GRASS", {0, 0, E}}, {"ROSE", {5, 4, N}}};
    level.hiddenWords = {{"GATE", {0, 0, S}}};
    return level;
}

// Both corners belong to the area, so 0 to 1 is a side of 2 and 0 to 2 a side of 3.
Data::AreaInfo Area(int left, int top, int right, int bottom) { return {{}, left, top, right, bottom}; }

TEST_F(Validator, NamesTheLevelAndWhatIsWrongWithIt) {
    using Level = Data::Level;
    const struct {
        const char* reason;
        void (*damage)(Level&);
        MODE mode = MODE::DEFAULT;
    } cases[] = {
        {"not square", [](Level& l) { l.board += "QQQQQQ"; }},
        {"not all A to Z", [](Level& l) { l.board[35] = 'q'; }},
        {"ROSE leaves the board", [](Level& l) { l.keywords[1].location.direction = S; }},
        {"GRASS is not spelt", [](Level& l) { l.board[2] = 'O'; }},
        {"ROSE is spelt elsewhere", [](Level& l) { l.board.replace(30, 4, "ESOR"); }},
        {"ROSE and ESOR read alike",
         [](Level& l) {
             // ESOR runs down over the same four tiles that ROSE climbs, so one drag would fit
             // both words.
             l.keywords.push_back({"ESOR", {5, 1, S}});
         }},
        {"forbidden word DAMN", [](Level& l) { l.board.replace(30, 4, "NMAD"); }},
        {"too few tiles",
         [](Level& l) {
             // Rows 1 to 5 become words of six letters. With the five tiles of GRASS they cover 35
             // of the 36 tiles and leave only the one at 5,0.
             for (int row = 1; row < 6; ++row) l.keywords.push_back({l.board.substr(row * 6, 6), {0, row, E}});
         }},
        {"less than half of GATE", [](Level& l) { l.keywords.erase(l.keywords.begin()); }},
        {"pays for 1 letters", [](Level&) {}, MODE::BONUS_CHALLENGE},
        {"vocaKeys do not match", [](Level&) {}, MODE::PRO_MODE},
        {"GR ASS has a space", [](Level& l) { l.keywords[0].text = "GR ASS"; }, MODE::PRO_MODE},
        {"more than four rows", [](Level& l) { l.keywords.resize(7, {"GREENHOUSE"}); }, MODE::PRO_MODE},
        {"clue 0 does not count", [](Level& l) { l.objectInfos["0"].v1 = 1; }},
        {"even side", [](Level& l) { l.areaInfos = {Area(0, 0, 2, 2)}; }},
        {"overlaps another",
         [](Level& l) {
             // The two areas share the tile at 1,1.
             l.areaInfos = {Area(0, 0, 1, 1), Area(1, 1, 2, 2)};
         }},
        {"no area needs turning", [](Level& l) { l.areaInfos = {Area(0, 0, 1, 1)}; }},
        {"no set of turns",
         [](Level& l) {
             l.areaInfos = {Area(0, 0, 1, 1)};
             // G R / A B becomes G A / R B, its mirror image. Turning keeps the order of the
             // letters round the block, so no number of turns brings the words back.
             std::swap(l.board[1], l.board[6]);
         }},
    };
    // If the undamaged level already had problems in the default mode, the cases below could pass
    // without their damage.
    ASSERT_THAT(CheckLevel(SoundLevel(), MODE::DEFAULT, lexicon), IsEmpty());
    for (const auto& c : cases) {
        Level level = SoundLevel();
        c.damage(level);
        EXPECT_THAT(CheckLevel(level, c.mode, lexicon), Contains(AllOf(StartsWith("sample: "), HasSubstr(c.reason))));
    }
}

TEST_F(Validator, FollowsTilesThroughTheTurnsOfAnArea) {
    Data::Level level = SoundLevel();
    level.areaInfos = {Area(0, 0, 1, 1)};
    // G R / A B, a quarter turn back. The G, where two words cross, is stored in the second row.
    level.board.replace(0, 2, "RB").replace(6, 2, "GA");
    // Clues are keyed by where the tile is stored: 6 is column 0 of row 1, where the G now is. It
    // counts 2, for GRASS and GATE.
    level.objectInfos["6"].v1 = 2;
    EXPECT_THAT(CheckLevel(level, MODE::DEFAULT, lexicon), IsEmpty());

    // Spelt only while the R stands at 1,1: neither as stored nor when solved.
    level.board.replace(8, 3, "APE");
    // The R is stored at 0,0, reaches 1,0 in the solved position and 1,1 after a second turn,
    // where it stands before these three letters. The checker therefore has to look at all
    // positions of an area.
    EXPECT_THAT(CheckLevel(level, MODE::DEFAULT, lexicon), Contains(HasSubstr("forbidden word")));
}

TEST_F(Validator, RejectsBrokenDataSets) {
    using Root = Data::Root;
    const struct {
        const char* problem;
        void (*damage)(Root&);
    } cases[] = {
        {"A.meadow.1: the key is empty or taken", [](Root& r) { r.packages[1].levels[0].key = "A.meadow.1"; }},
        {"A.meadow: the name must", [](Root& r) { r.packages[0].display = "FIELD"; }},
        {"A.meadow: the reward", [](Root& r) { r.packages[0].reward = 12; }},
        {"A.meadow: has 4 levels", [](Root& r) { r.packages[0].levels.pop_back(); }},
        {"A.orchard: bonus levels must", [](Root& r) { r.packages[1].bonusInsertIndex = {5}; }},
        {"A.horizon: the last package", [](Root& r) { r.packages.back().isHidden = false; }},
        {"TIGER repeats in the package", [](Root& r) { r.packages[0].levels[1] = r.packages[0].levels[0]; }},
        {"same words as A.meadow.1", [](Root& r) { r.packages[2].levels[0] = r.packages[0].levels[0]; }},
        {"WORD NEWBIE comes twice", [](Root& r) { r.hardPackages[0].group = "WORD NEWBIE"; }},
        {"each needs a clear title", [](Root& r) { r.groupInfo.clearTitles.pop_back(); }},
        {"a month needs three", [](Root& r) { r.evenMonthDailyMissions.pop_back(); }},
        {"GIRAFFE is not 3 to 6", [](Root& r) { r.categories[0].keywords.push_back("GIRAFFE"); }},
        {"A.meadow.2: TIGER is missing", [](Root& r) { std::swap(r.packages[0].levels[0], r.packages[0].levels[1]); }},
        {"BEAR is not where", [](Root& r) { r.packages[0].levels[0].keywords[1].location.posX = 0; }},
        {"LION runs into the frame of TIGER",
         [](Root& r) {
             r.packages[0].levels[0].keywords[2].location = {1, 0, S};
         }},
    };
    const Root sound = DataSet("A");
    for (const auto& c : cases) {
        // Each case damages its own copy, so the damages do not add up.
        Root root = sound;
        c.damage(root);
        Problems problems = CheckDataSet(root, lexicon);
        // Both checkers report into one list, so a case need not say which of them finds its
        // problem.
        problems.Add("taught", CheckTaughtWords(root, "A"));
        EXPECT_THAT(problems, Contains(HasSubstr(c.problem)));
    }
}

}  // namespace
