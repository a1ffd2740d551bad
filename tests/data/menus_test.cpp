/*
 * Checks what the menus derive from the level tree and the player's records: where quick play
 * continues, how bonus levels are mixed in, and which groups are cleared. The tests install a tree
 * first and then change its packages, records or save data in place, because the helpers read that
 * same global tree. Installing again replaces the tree, so references from before must not be used
 * afterwards.
 */
#include <gtest/gtest.h>

#include "data/menus/data_adapter.h"
#include "data/menus/data_helper.h"
#include "sample_levels.h"

namespace {

using enum GameUtility::MODE;

TEST(DataAdapter, QuickPlayGoesOnUntilAHiddenOrTheLastPackage) {
    // Packages have two levels each, so after 2-0 comes 2-1 and after 2-1 comes 3-0. After 3-1
    // only the last package, 4, would follow, and play starts over at 0-0. It also starts over
    // before a hidden package, for an index out of range, and when nothing was played (-1).
    const struct {
        int hidden, pack, level;
        PlaySceneParam expected;
    } cases[] = {{-1, -1, -1, {0, 0}}, {-1, 2, 0, {2, 1}}, {-1, 2, 1, {3, 0}}, {-1, 3, 1, {0, 0}},
                 {2, 0, 1, {1, 0}},    {2, 1, 1, {0, 0}},  {-1, 50, 0, {0, 0}}};
    for (const auto& c : cases) {
        // A fresh tree for each case, so a package hidden by one case is visible again in the
        // next.
        Data::Root& root = Install();
        if (c.hidden >= 0) root.packages[c.hidden].isHidden = true;
        GetSaveData().recentPlayPackIdx = c.pack;
        GetSaveData().recentPlayLevelIdx = c.level;
        EXPECT_EQ(DataAdapter::Data().GetQuickPlaySceneParam(), c.expected) << c.pack << "-" << c.level;
    }
    GetSaveData().recentPlayHardPackIdx = GetSaveData().recentPlayHardLevelIdx = 0;
    EXPECT_EQ(DataAdapter::Data().GetQuickPlayHardSceneParam(), (PlaySceneParam{0, 1, HARD_MODE}));
}

TEST(DataAdapter, BonusLevelsStandInTheirPlaces) {
    Data::Package& package = Install().packages[1];
    package.bonuses = SamplePackage("bonus", "").levels;
    package.bonusInsertIndex = {1, 2};
    package.bonuses[1].record().isClear = true;
    // An insert index counts the normal levels that stand before the bonus: 1 puts the first bonus
    // after level 0, 2 puts the second after level 1. Bonus levels keep an index of their own.
    const std::vector<LevelInfo> expected{
        {0, 1, false, DEFAULT}, {0, 1, false, BONUS_CHALLENGE}, {1, 1, false, DEFAULT}, {1, 1, true, BONUS_CHALLENGE}};
    EXPECT_EQ(DataAdapter::Data().GetLevelInfos(1), expected);
    EXPECT_TRUE(package.IsBeforeBonusLevel(0));
    EXPECT_FALSE(package.IsBeforeBonusLevel(2));

    // The sample tree has one hard package, so index 1 is already out of range; that gives an
    // empty list and one log line.
    EXPECT_TRUE(DataAdapter::Data().GetHardLevelInfos(1).empty());
    EXPECT_EQ(test::Logged("package_index_out_of_range"), 1);
}

TEST(DataHelper, GroupsKnowTheirPackagesAndClears) {
    const Data::Root& root = Install();
    // Records can be changed through a const tree. Group A consists of p0 and p1, so one clear is
    // not enough.
    root.packages[0].record().isClear = true;
    EXPECT_FALSE(DataHelper::IsClearGroup("A"));
    root.packages[1].record().isClear = true;
    EXPECT_TRUE(DataHelper::IsClearGroup("A"));
    // An unknown group has no uncleared package, yet it must not count as clear.
    EXPECT_FALSE(DataHelper::IsClearGroup("nobody"));
    EXPECT_TRUE(DataHelper::IsFirstPackageAtGroup("B", "p2"));
    EXPECT_EQ(DataHelper::GetPackageInfos("H").at(0).idx, 0);

    DataHelper::SaveClearGroup("B");
    EXPECT_TRUE(DataHelper::IsSavedClearGroup("B"));
    // The migration rebuilds the saved groups from the package records: A is cleared and gets
    // added, while B was saved by hand without being cleared and is dropped.
    DataHelper::MigrationClearGroups();
    EXPECT_TRUE(DataHelper::IsSavedClearGroup("A"));
    EXPECT_FALSE(DataHelper::IsSavedClearGroup("B"));
}

TEST(DataHelper, GroupsFollowAReload) {
    Install();
    // Asking before the second install matters: a grouping remembered from the first tree would
    // still give 3.
    EXPECT_EQ(DataHelper::GetPackageInfos("B").size(), 3u);
    Data::Root other = SampleRoot();
    other.packages.pop_back();
    Install(other);
    EXPECT_EQ(DataHelper::GetPackageInfos("B").size(), 2u);
}

}  // namespace
