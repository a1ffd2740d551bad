/*
 * Runs the save migrations on small made-up data sets and checks the saved game and the
 * preferences afterwards. A migration that has run leaves a Migration_ key, which keeps it from
 * running again; tests delete that key, or all preferences, to repeat one. The version given to
 * Run decides which migrations are due. Results are mostly read after a reload, so a change that
 * was made in memory but not stored would fail. The level skip at the end shares the data set and
 * the counting.
 */
#include "app/migrations.h"

#include <gmock/gmock.h>

#include "app/level_skip.h"
#include "data/sample_levels.h"
#include "engine/io/prefs.h"
#include "engine/time/clock.h"
#include "platform/profile.h"
#include "services/notifications/alarm.h"
#include "support/frames.h"

namespace {

using testing::ElementsAre;
using Words = std::vector<std::string>;

// Packages of five levels, so that the migrations find the levels that they name.
Data::Root& InstallFives() {
    Data::Root root;
    root.gameData.key = "save";
    // Sixteen packages of five make 80 normal levels; the totals below build on that.
    for (int i = 0; i < 16; ++i) root.packages.push_back(SamplePackage(fmt::format("p{}", i), "A", 5));
    for (int i = 0; i < 3; ++i) root.proPackages.push_back(SamplePackage(fmt::format("r{}", i), "R", 6));
    root.hardPackages.push_back(SamplePackage("h0", "H"));
    return Install(root);
}

// From the store, not from memory.
Data::Root& Reloaded() {
    Root::Reload();
    return Root::Data();
}

int CountCleared(const std::vector<Data::Package>& packages) {
    int count = 0;
    for (const auto& package : packages) count += package.GetClearCount();
    return count;
}

TEST(Migrations, AnInstallVersionRunsJustTheLaterOnes) {
    InstallFives();
    const Words all{"10005", "10008", "10010", "10100", "10102", "10105", "10106", "10109", "10115", "10119", "10124"};
    // The number says how many migrations at the end of the list must run. Version 1.1.5 reads as
    // 10105, so the five from 10106 on are due, but not 10105 itself. A missing last part counts
    // as zero, while a version with one part or with letters runs none.
    const std::pair<const char*, int> cases[] = {{"1.0.4", 11}, {"1.1", 7},    {"1.1.5", 5},  {"1.1.9", 3},
                                                 {"1.1.18", 2}, {"1.1.23", 1}, {"1.1.24", 0}, {"1.2", 0},
                                                 {"1", 0},      {"1.x.2", 0}};
    for (const auto& [version, count] : cases) {
        // Removes the marks of the previous version, which would otherwise look like migrations of
        // this one.
        Prefs::DeleteAll();
        Migrations::Run(version);
        for (int i = 0; i < std::ssize(all); ++i)
            EXPECT_EQ(Prefs::HasKey("Migration_" + all[i]), i >= std::ssize(all) - count) << version << " " << all[i];
    }
}

TEST(Migrations, TheOldestSaveKeepsItsWordsAndIsMigratedOnce) {
    Data::Root& root = InstallFives();
    GetSaveData().totalHiddenWords = Words{"SCHOOL", "SUSHI", "A", "B", "C"};
    Data::LevelRecord& level = root.packages[1].levels[4].record();
    level.hiddenWords.emplace().Add("SCHOOL");
    level.markedKeywords = Words{"PEN", "SCHOOL"};
    root.hardPackages[0].record().isLocked = true;
    root.hardPackages[0].levels[0].record().markedKeywords = Words{"OLD"};
    root.proPackages[0].levels[4].record().isClear = true;
    Alarm::Register("day_5_noti", "Glyphwood!", "Come back", 24.0);

    Migrations::Run("1.0.4");
    // The second run finds all the marks and must change nothing.
    Migrations::Run("1.0.4");

    const Data::Root& stored = Reloaded();
    // SCHOOL and SUSHI have been replaced by CAKE and SWEET at their old places, and the old flat
    // list has become the first page of the book.
    EXPECT_THAT(*GetSaveData().hiddenWordsBook, ElementsAre(Words{"CAKE", "SWEET", "A", "B", "C"}));
    EXPECT_THAT(*GetSaveData().isClearHWBonusByBook, ElementsAre(ElementsAre(true, false, false, false, false)));
    EXPECT_FALSE(GetSaveData().totalHiddenWords);
    EXPECT_EQ(GetSaveData().themeIndex, 0);
    EXPECT_TRUE(Data::Holds(stored.packages[1].levels[4].record().hiddenWords, "CAKE"));
    // The replacement also reaches the words marked in the level and keeps their order.
    EXPECT_EQ(stored.packages[1].levels[4].record().markedKeywords, (Words{"PEN", "CAKE"}));
    EXPECT_FALSE(stored.hardPackages[0].record().isLocked);
    EXPECT_EQ(stored.hardPackages[0].levels[0].record().markedKeywords, Words{});
    // The one cleared level has become six, as many as a pro package holds.
    EXPECT_EQ(CountCleared(stored.proPackages), 6);
    EXPECT_EQ(CountCleared(stored.packages), 0);
    EXPECT_FALSE(Prefs::HasKey("KS_ALARM_day_5_noti"));
    EXPECT_EQ(Alarm::AlarmCount(), 6);
}

TEST(Migrations, LevelsThatTheDataLacksArePassedOver) {
    Install();
    Migrations::Run("1.0.4");
    // The mark of the last migration shows that no missing level stopped the ones before it.
    EXPECT_TRUE(Prefs::HasKey("Migration_10124"));
}

TEST(Migrations, TheDevelopersDeviceGetsEveryPackageButTheLast) {
    // The device counts as the developer's when its id equals the one in the settings, so these
    // must be in place before the run.
    test::PutResource("glyphwood.settings", R"({"developer": {"deviceId": ")" + Profile::VID() + R"("}})");
    InstallFives();
    Migrations::Run("1.1.18");
    // Fifteen of the sixteen packages with five levels each.
    EXPECT_EQ(CountCleared(Reloaded().packages), 75);
}

TEST(Migrations, HolidayMarksSurviveOnlyInJanuary) {
    InstallFives();
    for (const int month : {1, 2}) {
        Prefs::DeleteAll();
        Clock::Set({2026, month, 5});
        Prefs::SetInt("HM_DayClear_3", 1);
        Migrations::Run("1.1.5");
        EXPECT_FALSE(Prefs::HasKey("HM_DayClear_3"));
        // The old key has no month. In January the mark moves to a key with the month in it; in
        // February it is dropped.
        EXPECT_EQ(Prefs::HasKey(fmt::format("HM_DayClear_{}_3", month)), month == 1);
        EXPECT_EQ(Prefs::GetInt("DM_CURRENT_MONTH"), month);
    }
}

TEST(Migrations, ProgressOfDataSetBMovesToTheNormalPackages) {
    ClearFirstLevels(InstallFives().proPackages, 8);
    Prefs::SetString("DataSet_10118", "B");
    // The newer key wins: with A here, the B of the older key moves nothing.
    Prefs::SetString("DataSet_10119", "A");
    Migrations::Run("1.1.23");
    EXPECT_EQ(CountCleared(Root::Data().packages), 0);

    Prefs::DeleteKey("DataSet_10119");
    // The run above has left its mark, and without deleting it the same migration would be
    // skipped.
    Prefs::DeleteKey("Migration_10124");
    Migrations::Run("1.1.23");
    EXPECT_EQ(CountCleared(Reloaded().packages), 8);
    EXPECT_TRUE(Root::Data().packages[0].record().isClear);
    // Eight levels in packages of five end at index 7, which is package 1, level 2.
    EXPECT_EQ(std::pair(GetSaveData().recentPlayPackIdx, GetSaveData().recentPlayLevelIdx), std::pair(1, 2));
    EXPECT_TRUE(Prefs::HasKey("Tutorial_0_4"));
}

TEST(LevelSkip, ClearsWhatLiesBeforeAndStoresWhereItStopped) {
    InstallFives();
    const struct {
        // The steps build on one save. Index 7 clears the seven levels before it and stores the
        // eighth, {1, 2}, as the recent one. An index past the end clears all packages but the
        // last and leaves the recent level alone, and -1 does nothing.
        int index, cleared;
        std::pair<int, int> recent;
    } steps[] = {{-1, 0, {-1, -1}}, {7, 7, {1, 2}}, {1000, 75, {1, 2}}};
    for (const auto& step : steps) {
        ClearNormalLevel(step.index);
        EXPECT_EQ(CountCleared(Reloaded().packages), step.cleared) << step.index;
        EXPECT_EQ(std::pair(GetSaveData().recentPlayPackIdx, GetSaveData().recentPlayLevelIdx), step.recent);
    }
}

}  // namespace
