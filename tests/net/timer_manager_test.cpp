#include "net/time/timer_manager.h"

#include "engine/time/clock.h"
#include "net/net_support.h"
#include "net/time/time_extensions.h"

namespace {

using namespace TimeUtility;
using enum TimerEventType;

struct MemoryTimers final : ITimerDataSource {
    std::optional<TimerSpan> GetTimer(int key) override {
        return timers.contains(key) ? std::optional(timers[key]) : std::nullopt;
    }
    void SaveTimer(int key, DateTime startTime, DateTime endTime) override { timers[key] = {startTime, endTime}; }
    void ClearTimer(int key) override { timers.erase(key); }

    std::map<int, TimerSpan> timers;
};

struct Timers : testing::Test {
    int Listen(TimerEventType event) {
        return manager.AddListener(boost, event, [this, event](DateTime, DateTime) { ++heard[event]; });
    }
    double SecondsLeft() { return (manager.GetEndTime(boost) - Clock::UtcNow()).count(); }

    const TimerType boost{7, "Boost"};
    std::shared_ptr<MemoryTimers> store = std::make_shared<MemoryTimers>();
    TimerManager manager;
    std::map<TimerEventType, int> heard;
};

TEST_F(Timers, ARunningTimerIsExtendedAndAnEndedOneStartsAnew) {
    manager.Initialize(store);
    for (const auto event : {TimerAdded, TimerRunning, TimerEnd}) Listen(event);
    manager.RemoveListener(boost, Listen(TimerEnd));
    test::RunFor(1);

    manager.AddTimerSecond(boost, 4);
    test::RunFor(2);
    manager.AddTimer(boost, 0.1);
    EXPECT_NEAR(SecondsLeft(), 8, 0.01);
    EXPECT_TRUE(manager.IsRunning(boost));
    test::RunFor(60);
    EXPECT_EQ(heard[TimerAdded], 2);
    EXPECT_NEAR(heard[TimerRunning], 30, 2);
    EXPECT_EQ(heard[TimerEnd], 1);

    manager.AddTimerSecond(boost, 1);
    test::RunFor(2);
    EXPECT_EQ(heard[TimerEnd], 2);
    EXPECT_FALSE(manager.IsRunning(boost));
    EXPECT_TRUE(store->timers.empty());
}

TEST_F(Timers, AnEndTimeIsTakenOnceAndOnlyAfterInitialize) {
    const DateTime end = Clock::UtcNow().AddSeconds(100);
    manager.AddTimer(boost, end);
    EXPECT_FALSE(manager.IsRunning(boost));

    manager.Initialize(store);
    Listen(TimerAdded);
    test::RunFor(1);
    for (const DateTime time : {end, end, end.AddSeconds(-50)}) manager.AddTimer(boost, time);
    EXPECT_EQ(heard[TimerAdded], 2);
    EXPECT_NEAR(SecondsLeft(), 49, 0.01);
    EXPECT_EQ(test::Logged("AddTimer Boost savedTime(2026-03-10 12:01:40) is longer"), 1);
}

TEST(RemainTimeText, ShowsDaysOrAClockOrTheEndText) {
    const struct {
        double seconds;
        const char *endText, *expected;
    } cases[] = {{93600, "", "2 days"}, {86400, "", "2 days"}, {7384.9, "Over", "02:03:04"},
                 {0, "Over", "Over"},   {0, " ", "00:00:00"},  {-5, "", "00:00:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(TimeSpanExtension::ToRemainTimeText(TimeSpan(c.seconds), "{0} days", c.endText), c.expected);
}

}  // namespace
