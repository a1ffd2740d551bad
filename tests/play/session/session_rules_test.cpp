/*
 * Checks the rules that decide when a play screen takes input and what a cleared level is worth.
 * The tests on clearing and groups install a small set of packages as the static root, record
 * levels against it and read the results and the save data. That root is shared state, so each of
 * them calls LoadPackages first. The gate, the log name and the milestones need no packages.
 */
#include <gtest/gtest.h>

#include "data/levels/data_container.h"
#include "data/menus/data_helper.h"
#include "play/session/book_milestones.h"
#include "play/session/clear_record.h"
#include "play/session/play_gate.h"
#include "play/session/stage_log.h"

using GameUtility::MODE;

namespace {

Data::Package PackageOf(std::string key, std::string group, int levelCount) {
    Data::Package package;
    package.key = std::move(key);
    package.group = std::move(group);
    package.levels.resize(levelCount);
    return package;
}

// Two normal packages in one group, of six and three levels; one hard and one pro package of two.
void LoadPackages() {
    auto root = std::make_unique<Data::Root>();
    root->gameData.key = "game";
    root->packages = {PackageOf("a", "first", 6), PackageOf("b", "first", 3)};
    root->hardPackages = {PackageOf("h", "hard", 2)};
    root->hardPackages[0].isHard = true;
    root->proPackages = {PackageOf("p", "pro", 2)};
    Root::SetStaticInstance(std::move(root));
}

}  // namespace

TEST(PlayGate, WaitsForEveryAnimationButNotForThoseOfAnEarlierLevel) {
    PlayGate gate;
    gate.Start();
    const Action ofEarlierLevel = gate.BeginAnimation();
    gate.Start();
    EXPECT_TRUE(gate.TakesButtons());

    const Action first = gate.BeginAnimation();
    const Action second = gate.BeginAnimation();
    // A completion from before the last Start and a second call of first both change nothing. If
    // the gate merely counted calls, these three would open it while second is still running.
    ofEarlierLevel();
    first();
    first();
    EXPECT_FALSE(gate.TakesButtons());
    EXPECT_TRUE(gate.TakesBoardInput());
    second();
    EXPECT_TRUE(gate.TakesButtons());
}

TEST(ClearRecord, EveryThirdLevelButTheLastHasARewardOnTheFirstPass) {
    LoadPackages();
    // Index 2 is the third level and pays. Index 5 is a third level too, but it ends the six-level
    // package.
    for (int levelIdx = 0; levelIdx < 6; ++levelIdx) EXPECT_EQ(EarnsRewardOnTheWay({0, levelIdx}), levelIdx == 2);
    RecordPackageProgress({0, 5});
    EXPECT_FALSE(EarnsRewardOnTheWay({0, 2}));
}

TEST(ClearRecord, APackageAndItsGroupAreEachCompletedOnce) {
    LoadPackages();
    // The rows build on each other, so their order matters. {0, 5} completes package a while b
    // keeps the group open, {1, 2} completes b and with it the group, and the repeat of {1, 2}
    // reports neither.
    const struct {
        LevelRef level;
        bool isPackageClear, isGroupClear;
    } clears[] = {{{0, 4}, false, false},
                  {{0, 5}, true, false},
                  {{1, 2}, true, true},
                  {{1, 2}, false, false},
                  {{0, 1, MODE::HARD_MODE}, true, true},
                  {{0, 0, MODE::PRO_MODE}, false, false}};
    for (const auto& clear : clears) {
        const ClearResult result = RecordPackageProgress(clear.level);
        EXPECT_EQ(result.isPackageClear, clear.isPackageClear) << &clear - clears;
        EXPECT_EQ(result.isGroupClear, clear.isGroupClear) << &clear - clears;
    }

    const Data::SaveData& save = GetSaveData();
    EXPECT_EQ(std::pair(save.recentPlayPackIdx, save.recentPlayLevelIdx), std::pair(1, 2));
    EXPECT_EQ(std::pair(save.recentPlayHardPackIdx, save.recentPlayHardLevelIdx), std::pair(0, 1));
    EXPECT_EQ(std::pair(save.recentPlayProPackIdx, save.recentPlayProLevelIdx), std::pair(0, 0));
    EXPECT_TRUE(RecordPackageProgress({0, 1, MODE::PRO_MODE}).isGroupClear);
}

TEST(ClearRecord, GroupsFollowAReloadOfTheLevels) {
    LoadPackages();
    EXPECT_FALSE(PopMode::DataHelper::IsClearGroup("hard"));
    // The group was already asked for before this reload, so an answer kept from the old packages
    // would show up below.
    LoadPackages();
    Root::Data().hardPackages[0].record().isClear = true;
    EXPECT_TRUE(PopMode::DataHelper::IsClearGroup("hard"));
}

TEST(StageLog, NamesAStageByItsSeriesPackageLevelAndAuthor) {
    // Index 2 is padded to 002, OLD_OAK loses its underscore and level index 4 is shown as 5.
    EXPECT_EQ(StageLog::StageName("000_NORMAL", 2, "OLD_OAK", 4, StageLog::AuthorOrUnknown({})),
              "000_NORMAL/002_OLDOAK/5@unknown");
}

TEST(BookMilestones, TheLowestCountsOnlyInTheFirstBook) {
    EXPECT_TRUE(IsBookMilestone(5, 0));
    EXPECT_FALSE(IsBookMilestone(5, 1));
    EXPECT_TRUE(IsBookMilestone(15, 1));
    EXPECT_FALSE(IsBookMilestone(16, 0));
}
