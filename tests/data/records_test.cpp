/*
 * Checks how the records of levels, packages and the save data are turned into text and back, and
 * when they are stored. A record belongs to a holder in the tree and comes into being when it is
 * loaded or first asked for; from then on the context pool can save it under the holder's key. The
 * exact texts matter because players' stored records must go on loading. Tests that plant a stored
 * text do so before the record is read.
 */
#include <gmock/gmock.h>

#include "engine/io/prefs.h"
#include "sample_levels.h"

namespace {

TEST(Records, FreshOnesAreStoredWithTheirDefaults) {
    const Data::Root& root = Install();
    const Data::Level& level = root.packages[0].levels[0];
    // No record has been read or made yet, so there is nothing to store and the key must stay
    // absent.
    level.SaveContext();
    EXPECT_FALSE(Prefs::HasKey(level.key)) << "never read";

    // Returns false because nothing is stored, but leaves a record with default values, which the
    // pool then saves.
    EXPECT_FALSE(level.LoadContext());
    root.packages[0].record();
    GetSaveData();
    ContextPool::SaveAllContext();
    EXPECT_EQ(Prefs::GetString(level.key), R"({"isClear":false,"board":"NONE","category":-1})");
    EXPECT_EQ(Prefs::GetString("p0"), R"({"isClear":false,"isLocked":false,"isAllowFreeTrial":false})");
    const std::string save = Prefs::GetString("save");
    EXPECT_THAT(save, testing::StartsWith(R"({"recentPlayPackIdx":-1,)"));
    EXPECT_THAT(save, testing::EndsWith(R"("isUnlockWand":false,"isUnlockPinwheel":false})"));
    // One colon per stored field. The save data has 30 fields, and the seven optional lists are
    // unset and left out, which leaves 23.
    EXPECT_EQ(std::ranges::count(save, ':'), 23);
}

TEST(Records, KeepOrderEscapesAndEmptyLists) {
    const std::string text = R"({"isClear":true,"extraWords":{},"markedKeywords":["\u003C\u00E9\u007F\n\\u00e9\""],)"
                             R"("hiddenWords":{"ZOO":false,"ANT":false},"board":"AB",)"
                             R"("keywords":[{"text":"AB","location":{"posX":0,"posY":1,"direction":2}}],"category":3})";
    const auto record = Data::FromRecordText<Data::LevelRecord>(text);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->markedKeywords->at(0), "<é\x7F\n\\u00e9\"");
    // Compares the whole text, so even the upper-case hex digits of the escapes have to be written
    // as they were read.
    EXPECT_EQ(Data::ToRecordText(*record), text);
    // An empty board is left out, whereas the default "NONE" is written.
    EXPECT_EQ(Data::ToRecordText(Data::LevelRecord{.board = ""}), R"({"isClear":false,"category":-1})");
}

TEST(Records, OldOrDamagedTextsStillLoad) {
    // An unknown field is skipped, a null list counts as unset, a null entry is dropped from its
    // list, and a field that is missing keeps its default, here enableNoti as true.
    Prefs::SetString("save", R"({"gone":1,"themeIndex":1,"clearGroups":null,"totalHiddenWords":["A",null]})");
    Install();
    EXPECT_EQ(GetSaveData().themeIndex, 1);
    EXPECT_TRUE(GetSaveData().enableNoti);
    EXPECT_FALSE(GetSaveData().clearGroups);
    EXPECT_EQ(GetSaveData().totalHiddenWords, std::vector<std::string>{"A"});

    const Data::Level& level = *Root::Data().FindLevel(0, 0);
    // The last three texts set isClear to true before the bad value, so a record filled halfway
    // would show. Both -1e98 and 3e9 are beyond the range of a 32-bit int, whose largest value is
    // 2147483647.
    for (const char* damaged :
         {"{", "[]", "7", R"({"isClear":true,"category":"x"})", R"({"isClear":true,"category":-1e98})",
          R"({"isClear":true,"keywords":[{"location":{"posX":3e9}}]})"}) {
        Prefs::SetString(level.key, damaged);
        level.LoadContext();
        EXPECT_FALSE(level.record().isClear) << damaged;
    }
    // One log line for each of the six texts.
    EXPECT_EQ(test::Logged("is unreadable"), 6);
}

TEST(Records, AHolderWithoutKeyStoresNothingAndLeavesThePoolWhenDestroyed) {
    Install();
    const size_t before = ContextPool::List().size();
    {
        // Asking for its record puts the level into the pool; leaving the block destroys it and
        // must take it out again, or the pool would keep a dangling entry.
        const Data::Level generated;
        generated.record().isClear = true;
        generated.SaveContext();
        EXPECT_EQ(ContextPool::List().size(), before + 1);
    }
    EXPECT_FALSE(Prefs::HasKey(""));
    EXPECT_EQ(ContextPool::List().size(), before);
}

TEST(Records, TheBookAlwaysHasAPageWithFiveFlags) {
    // The book index is that of the last page, so three pages give 2. In that case the only stored
    // flags belong to page 0, and page 2 must get five fresh ones instead of borrowing the true.
    // Absent and empty lists both count as a book with one page.
    for (const auto& [text, index] : {std::pair{"{}", 0},
                                      {R"({"hiddenWordsBook":[],"isClearHWBonusByBook":[]})", 0},
                                      {R"({"hiddenWordsBook":[["A"],[],[]],"isClearHWBonusByBook":[[true]]})", 2}}) {
        auto save = Data::FromRecordText<Data::SaveData>(text).value();
        EXPECT_EQ(save.CurrentIsClearHiddenWordsBonus(), std::vector(5, false)) << text;
        EXPECT_EQ(save.CurrentBookIndex(), index) << text;
    }
}

// Every field differs from its default, so that one left out of the stored form comes back changed.
TEST(Records, EveryFieldReadsBackAsItWasStored) {
    const Data::NameFlags flags{{{"ANT", true}, {"ZOO", false}}};
    const Data::LevelRecord level{.isClear = true,
                                  .extraWords = flags,
                                  .markedKeywords = std::vector<std::string>{"ANT", ""},
                                  .hiddenWords = flags,
                                  .board = "ANTZOO",
                                  .keywords = std::vector<Data::Keyword>{{"ANT", {1, 2, GameUtility::DIRECTION::NE}}},
                                  .category = 4};
    // A field added to the save data needs a value here that differs from its default; with the
    // default, losing it would go unnoticed.
    const Data::SaveData save{.recentPlayPackIdx = 1,
                              .recentPlayLevelIdx = 2,
                              .recentPlayHardPackIdx = 3,
                              .recentPlayHardLevelIdx = 4,
                              .recentPlayProPackIdx = 5,
                              .recentPlayProLevelIdx = 6,
                              .recentPlayPopPackIdx = 7,
                              .recentPlayPopLevelIdx = 8,
                              .findHiddenWordsCount = 9,
                              .enableNoti = false,
                              .isSureHavingFun = true,
                              .clearGroups = flags,
                              .totalHiddenWords = std::vector<std::string>{"ANT"},
                              .isClearHiddenWordsBonus = std::vector<bool>{true, false},
                              .isFirstRewardVideo = false,
                              .isFirstHintRewardVideo = false,
                              .isFirstHMChanceRewardVideo = false,
                              .hiddenWordsBook = std::vector<std::vector<std::string>>{{"ANT"}, {}},
                              .isCompleteCollectHiddenWords = true,
                              .isClearHWBonusByBook = std::vector<std::vector<bool>>{{true}, {false, true}},
                              .themeIndex = 1,
                              .isShowWhatsNewPopup = false,
                              .isSendFirstSelectLog = true,
                              .enterDMPopupCount = 10,
                              .isBonusDoneEvenMonth = std::vector<bool>{true},
                              .isBonusDoneOddMonth = std::vector<bool>{false, true},
                              .isFirstExtremeLevelPlay = false,
                              .findExtraWordsCount = 11,
                              .isUnlockWand = true,
                              .isUnlockPinwheel = true};
    // Reading gives an optional, so a text that fails to parse compares unequal as well.
    EXPECT_EQ(Data::FromRecordText<Data::LevelRecord>(Data::ToRecordText(level)), level);
    EXPECT_EQ(Data::FromRecordText<Data::SaveData>(Data::ToRecordText(save)), save);
}

}  // namespace
