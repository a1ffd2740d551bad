/*
 * Follows pooled objects through being taken, handed back, reused and destroyed. Abandon hides an
 * item at once but only queues its return, so the tests run frames before expecting it to be free.
 * A template needs a KSRecycler component to be poolable, which is why the fixture registers one
 * for each test.
 */
#include "modules/pool/pool.h"

#include <gtest/gtest.h>

#include "engine/scene/templates.h"
#include "support/frames.h"

namespace {

struct PoolTest : testing::Test {
    PoolTest() {
        Templates::Register("Tile", [](SceneObject& root) { root.Add<KSRecycler>(); });
    }

    SceneObject& board = test::Stage();
};

TEST_F(PoolTest, AnItemHandedBackIsReusedFromTheNextFrameOn) {
    // Names are matched without regard to case, as "tile", "Tile" and "TILE" all reach the same
    // pool.
    KSRecycler* first = KSPool::GetItem<KSRecycler>("tile", board);
    EXPECT_EQ(first->Parent(), &board);
    KSPool::Abandon(*first);
    EXPECT_FALSE(first->IsActive());
    // The first item is still queued, so a second one has to be made, and both count as in use
    // until the queue is worked off.
    EXPECT_NE(KSPool::GetItem<KSRecycler>("Tile"), first);
    EXPECT_EQ(KSPool::GetUsingItems("TILE").size(), 2u);

    test::RunFrames(2);
    EXPECT_NE(first->Parent(), &board);
    EXPECT_EQ(KSPool::GetItem<KSRecycler>("Tile"), first);
    EXPECT_TRUE(first->IsActive() && Pool::IsOccupied(*first));
}

TEST_F(PoolTest, WarmingUpMakesOnlyWhatIsMissing) {
    EXPECT_FALSE(KSPool::Contains("Tile"));
    KSPool::WarmUpItem("Tile", 2);
    // Two of the three exist already, so one is added, and its numbering starts again at 0. That
    // explains the second "Tile_0" below; the fourth item is made on demand and carries the plain
    // name.
    KSPool::WarmUpItem("Tile", 3);
    EXPECT_TRUE(KSPool::GetUsingItems().empty());
    for (const char* name : {"Tile_0", "Tile_1", "Tile_0", "Tile"}) EXPECT_EQ(KSPool::GetItem("Tile")->Name(), name);
}

TEST_F(PoolTest, AQueuedItemThatIsInUseAgainStaysWhereItIs) {
    SceneObject* item = KSPool::GetItem("Tile");
    KSPool::Abandon(*item);
    // The item goes back at once while its earlier entry is still in the queue. When that entry
    // comes up, it must not pull the item away from its new user.
    Pool::AbandonImmediate(*item);
    ASSERT_EQ(KSPool::GetItem("Tile", board), item);
    test::RunFrames(2);
    EXPECT_EQ(item->Parent(), &board);
    EXPECT_TRUE(Pool::IsOccupied(*item));
}

TEST_F(PoolTest, ClearingDestroysUsedAndQueuedItems) {
    const Handle<SceneObject> used = KSPool::GetItem("Tile"), queued = KSPool::GetItem("Tile");
    // Destroyed behind the pool's back: clearing must cope with the dead entry, and reports it in
    // the log.
    KSPool::GetItem("Tile")->Destroy();
    Pool::clearFlag = Pool::CLEARFLAG::DONTCLEAR;
    KSPool::Clear();
    test::RunFrames();
    ASSERT_TRUE(used);

    KSPool::Abandon(*queued);
    // The argument forces the clearing despite DONTCLEAR, which made the plain Clear above do
    // nothing.
    Pool::Clear(true);
    test::RunFrames(2);
    EXPECT_FALSE(used || queued || KSPool::Contains("Tile"));
    EXPECT_EQ(test::Logged("Object is already destroyed: Tile"), 1);
}

TEST_F(PoolTest, StrangersAreReportedAndRefused) {
    Templates::Register("Rock", [](SceneObject&) {});
    EXPECT_EQ(KSPool::GetItem("Nothing"), nullptr);
    EXPECT_EQ(KSPool::GetItem("Rock"), nullptr);
    KSPool::Abandon(board);
    EXPECT_TRUE(board.IsActive());
    // A refused template must not leave an empty pool behind.
    EXPECT_FALSE(KSPool::Contains("Rock"));
    for (const char* line : {"Nothing_is_not_located", "Rock_has_not_'KSRecycler'", "is_not_'KSRecycler'_item"})
        EXPECT_EQ(test::Logged(line), 1) << line;
}

}  // namespace
