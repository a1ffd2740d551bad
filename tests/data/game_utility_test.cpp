/*
 * Covers the helpers around a level: found words and their counters, the extra-word dictionary,
 * music, directions and letter boxes, along with the configuration of modes and boards. Install
 * provides a fresh save, and the tests of found words reload it to see what was really stored. A
 * found word is kept with its level, while the counters and the book of hidden words belong to the
 * whole save, so one call has to keep them all in step.
 */
#include "data/game_utility.h"

#include <gtest/gtest.h>

#include "data/system_config.h"
#include "data/visual_config.h"
#include "modules/sound/ks_sound_helper.h"
#include "sample_levels.h"

namespace {

using namespace GameUtility;
using Words = std::vector<std::string>;

TEST(GameUtility, AHiddenWordCountsOnceForEachLevelAndCanBeTakenBack) {
    Install();
    SaveHiddenWord(0, 1, "EGG");
    SaveHiddenWord(0, 1, "EGG");
    // Normal and hard levels with the same indices keep separate words.
    EXPECT_FALSE(IsSavedHiddenWord(0, 1, "EGG", MODE::HARD_MODE));
    SaveHiddenWord(0, 1, "OWL", MODE::HARD_MODE);
    // There is no such package, so the word must not reach the book either.
    SaveHiddenWord(9, 0, "LOST");

    Root::Reload();
    EXPECT_TRUE(IsSavedHiddenWord(0, 1, "OWL", MODE::HARD_MODE));
    EXPECT_FALSE(IsSavedHiddenWord(0, 1, "OWL"));
    EXPECT_EQ(GetSaveData().CurrentHiddenWordsBook(), (Words{"EGG", "OWL"}));

    RemoveHiddenWord(0, 1, "EGG");
    // OWL was found in the hard level. Removing it from the normal one changes neither the counter
    // nor the book.
    RemoveHiddenWord(0, 1, "OWL");
    Root::Reload();
    EXPECT_FALSE(IsSavedHiddenWord(0, 1, "EGG"));
    EXPECT_EQ(GetSaveData().findHiddenWordsCount, 1);
    EXPECT_EQ(GetSaveData().CurrentHiddenWordsBook(), Words{"OWL"});
}

TEST(GameUtility, TheWordAfterAFullPageStartsANewOne) {
    Install();
    for (int i = 0; i < 100; ++i) SaveHiddenWord(0, 0, std::to_string(i));
    EXPECT_EQ(GetSaveData().CurrentHiddenWordsBook().size(), 100u);
    // Set on the full page, to show below that the new page starts with its own five flags and the
    // old one keeps this.
    GetSaveData().CurrentIsClearHiddenWordsBonus()[4] = true;

    SaveHiddenWord(0, 0, "NEXT");
    EXPECT_EQ(GetSaveData().CurrentHiddenWordsBook(), Words{"NEXT"});
    EXPECT_EQ(GetSaveData().CurrentIsClearHiddenWordsBonus(), std::vector(5, false));
    EXPECT_TRUE(GetSaveData().isClearHWBonusByBook->at(0)[4]);
}

TEST(GameUtility, OnlyExtraWordsFillTheProGauge) {
    Install();
    SaveExtraWord(0, 0, "CAT");
    SaveExtraWord(0, 0, "CAT");
    // A bonus word is stored with its level but moves neither of the two counters.
    SaveBonusWord(0, 0, "DOG");
    Root::Reload();
    EXPECT_TRUE(IsSavedExtraWord(0, 0, "CAT") && IsSavedBonusWord(0, 0, "DOG"));
    EXPECT_FALSE(IsSavedExtraWord(0, 0, "DOG") || IsSavedHiddenWord(0, 0, "DOG"));
    EXPECT_EQ(GetSaveData().findExtraWordsCount, 1);
    EXPECT_EQ(GetSaveData().findHiddenWordsCount, 0);
}

TEST(GameUtility, ExtraWordsComeFromTheLevelsDictionaries) {
    // Mixed line ends and an empty line, all of which the reader has to cope with.
    test::PutResource("DivideDic/ca.Dictionary.bin", "CA\r\nCAT\r\n\nCAKE");
    EXPECT_FALSE(IsExtraWord("CAT"));
    Data::Level level;
    // The first key has no dictionary and is passed over; the second finds its file in spite of
    // the capital.
    level.vocaKeys = {"zq", "Ca"};
    LoadVocabulary(level);
    EXPECT_TRUE(IsExtraWord("CAT") && IsExtraWord("CAKE"));
    // The lookup respects case, and CA doesn't count although it is in the list.
    EXPECT_FALSE(IsExtraWord("cat") || IsExtraWord("CA") || IsExtraWord("CAR"));
}

TEST(GameUtility, TheMusicFollowsTheTheme) {
    Install();
    PlayBGM("NONE");
    ToggleTheme();
    PlayBGM("NONE");
    EXPECT_TRUE(KSSoundHelper::IsPlaying("18_bgm_main_christmas"));
    EXPECT_FALSE(KSSoundHelper::IsPlaying("2_bgm_playscene"));
    StopBGM("NONE");
    // The stop is given some time before the music is checked.
    test::RunFor(0.6f);
    EXPECT_FALSE(KSSoundHelper::IsPlaying("18_bgm_main_christmas"));
}

TEST(GameUtility, DirectionsAndLetterBoxes) {
    EXPECT_EQ(RotateLeft(DIRECTION::SW), DIRECTION::S);
    EXPECT_EQ(RotateRight(DIRECTION::S), DIRECTION::SW);
    EXPECT_EQ(ConvertDirectionToIndexVector(DIRECTION{-3}), Point::Empty);
    // The blank takes no cell, so two letters give two cells. Rows grow downwards, which makes
    // north-east one column more and one row less.
    EXPECT_EQ((Data::Keyword{"A B", {2, 2, DIRECTION::NE}}.Cells()), (std::vector<Point>{{2, 2}, {3, 1}}));
    EXPECT_EQ(GetRenderBound(1, 3, false), Rect::Around({0, -1}, {1, 3}));
    // The box is relative to the first cell: from (5, 5) to (7, 4) it spans 3 by 2 cells, and its
    // centre lies at (1, -0.5).
    EXPECT_EQ(GetRenderBound(1, Vec2(5, 5), Vec2(7, 4)), Rect::Around({1, -0.5f}, {3, 2}));
}

TEST(SystemConfig, ModesOpenWithTheirGatePackages) {
    const Data::Root& root = Install();
    EXPECT_FALSE(SystemConfig::IsUnlockDailyMission());
    root.packages[3].record().isClear = true;
    EXPECT_TRUE(SystemConfig::IsUnlockDailyMission());
    // A gate package that the data lacks leaves the mode locked.
    EXPECT_FALSE(SystemConfig::IsUnlockExtreme()) << "this data set has no such package";
}

TEST(VisualConfig, EveryBoardFillsItsCardWithLegibleLetters) {
    const VisualConfig& config = VisualConfig::Instance();
    for (int size = 3; size <= 14; ++size) {
        // Board and letter spacing together must come to between 8 and 9.6 at every size.
        EXPECT_NEAR(config.Size(size) + config.LetterSpacing(size), 8.8f, 0.8f) << size;
        EXPECT_LT(config.FontSize(size), config.LetterSpacing(size)) << size;
        EXPECT_GE(config.FontSize(size) * 48, 16) << size;
    }
    // One past the last colour still gives a colour, so a caller may count on beyond the list.
    EXPECT_EQ(config.MarkingColor(static_cast<int>(config.markingColors.size())), Color::Hex(0xFF8FA3));
}

}  // namespace
