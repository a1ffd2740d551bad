/*
 * Checks two small pieces of shared state: a queue that shows one overlay at a time, and a limit
 * on how often and how soon a reward is given. The queue moves on only through Process, and an
 * open overlay blocks it until it is closed.
 */
#include <gtest/gtest.h>

#include "data/overlay_queue.h"
#include "data/reward_limit.h"
#include "engine/io/prefs.h"
#include "engine/time/clock.h"

namespace {

TEST(OverlayQueue, ShowsOneAtATimeAndOnlyWhileAvailable) {
    std::string story;
    OverlayQueue::showOverlay = [&](const std::string& name, const Param&) { story += "+" + name; };
    OverlayQueue::closeOverlay = [&](const std::string& name) { story += "-" + name; };
    OverlayQueue::Add("b");
    OverlayQueue::Insert("a");
    OverlayQueue::Process();
    // "a" is still open, so this second call must not show "b".
    OverlayQueue::Process();
    OverlayQueue::CloseOverlay("a");
    OverlayQueue::available = false;
    OverlayQueue::Process();
    EXPECT_EQ(story, "+a-a");

    OverlayQueue::available = true;
    OverlayQueue::Process();
    OverlayQueue::CloseOverlay("b");
    // Closing goes through to the callback even for an overlay that was never queued.
    OverlayQueue::CloseOverlay("c");
    OverlayQueue::Process();
    EXPECT_EQ(story, "+a-a+b-b-c");
}

TEST(RewardLimit, TestsTheStoredCountAndDate) {
    RewardLimit::Core& gift = RewardLimit::Timer()["gift"];
    gift.limitConditionByTime = [](TimeSpan since) { return TotalDays(since) >= 1; };
    gift.limitConditionByCount = [](int count) { return count < 2; };
    EXPECT_TRUE(gift.Check());

    gift.SetTimeNow();
    gift.AddCount(1);
    gift.Save();
    EXPECT_EQ(Prefs::GetString("RT_TIME_gift"), "2026/03/10");
    // A new Core with the same name reads the count back from the store.
    EXPECT_EQ(RewardLimit::Core("gift").count, 1);
    EXPECT_FALSE(gift.Check());
    // The stored date has no time of day, so one second past the next midnight already makes a
    // full day. The count is 1 and still below 2; one more makes the check fail although the day
    // has passed.
    Clock::Set(DateTime(2026, 3, 11, 0, 0, 1));
    EXPECT_TRUE(gift.Check());
    gift.AddCount(1);
    EXPECT_FALSE(gift.Check());
}

}  // namespace
