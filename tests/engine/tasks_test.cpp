/*
 * Runs coroutine tasks and counts the frames they take, at sixty frames a second. FramesTaken
 * starts a task, runs frames until its routine ends and returns how far the frame count moved.
 * Small coroutines wrap the waits, so that an action shows whether the code behind a wait was
 * reached.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/tasks/waits.h"
#include "engine/time/clock.h"
#include "support/frames.h"

namespace {

// The result stays empty if the task throws, because the assignment comes after the await. It must
// outlive the routine.
template <class T>
Routine Keep(Task<T> task, std::optional<T>* result) {
    *result = co_await task;
}

Task<> After(float seconds, Action action) {
    co_await Delay(seconds);
    action();
}

Task<> Then(Task<> task, Action action) {
    co_await task;
    action();
}

std::vector<Task<>> Both(Task<> first, Task<> second) {
    std::vector<Task<>> tasks;
    tasks.push_back(std::move(first));
    tasks.push_back(std::move(second));
    return tasks;
}

int FramesTaken(Task<> task) {
    const int start = Time::FrameCount();
    const RoutineHandle routine = StartRoutine(Owner::App(), std::move(task));
    EXPECT_TRUE(test::RunUntil([&] { return !routine.IsRunning(); }));
    return Time::FrameCount() - start;
}

}  // namespace

TEST(Tasks, WaitsTakeTheirTimeToTheFrame) {
    EXPECT_EQ(FramesTaken(Until([] { return true; })), 0);
    // A zero delay still waits for the next frame, while a condition that already holds takes
    // none.
    EXPECT_EQ(FramesTaken(Delay(0)), 1);
    EXPECT_EQ(FramesTaken(Delay(0.1f)), 6);
    EXPECT_EQ(FramesTaken(WhenAll({})), 0);
    EXPECT_EQ(FramesTaken(WhenAll(Both(Delay(1), Delay(0.5f)))), 60);
    Time::SetScale(0.5f);
    EXPECT_EQ(FramesTaken(Delay(0.5f)), 60);
    EXPECT_EQ(FramesTaken(RealDelay(0.5f)), 30);
}

TEST(Tasks, AWaitBegunEarlyInAFrameLastsUntilTheNext) {
    int calledIn = 0;
    // The posted call runs in frame 1, and a zero delay begun there ends in frame 2.
    PostToMainThread([&] { CallLater(Owner::App(), 0, [&] { calledIn = Time::FrameCount(); }); });
    test::RunFrames(3);
    EXPECT_EQ(calledIn, 2);
}

TEST(Tasks, WhenAnyNamesTheWinnerAndStopsTheRest) {
    std::optional<int> winner;
    EXPECT_EQ(FramesTaken(Keep(WhenAny(Both(After(1, [] { FAIL(); }), Delay(0.5f))), &winner)), 30);
    // Runs past the moment at which the loser would have failed the test.
    test::RunFor(1);
    EXPECT_EQ(winner, 1);
}

TEST(Tasks, TheFirstFailureEndsWhenAll) {
    const Action fail = [] { throw std::runtime_error("boom"); };
    EXPECT_EQ(FramesTaken(Then(WhenAll(Both(Delay(5), After(0.5f, fail))), [] { FAIL(); })), 30);
    EXPECT_EQ(test::Logged("boom"), 1);
}

TEST(Tasks, BranchesEndWithTheirOwnerEvenWithinAFrame) {
    Scope scope;
    // Both branches fall due in the same frame; the first ends the scope before the second acts.
    auto branches = Both(After(0.5f, [&] { scope.Renew(); }), After(0.5f, [] { FAIL(); }));
    StartRoutine(scope, Then(WhenAll(std::move(branches)), [] { FAIL(); }));
    test::RunFor(1);
}

TEST(Tasks, CancellingEndsAWaitQuietly) {
    CancelSource source;
    CallLater(Owner::App(), 0.5f, [&] { source.Cancel(); });
    EXPECT_EQ(FramesTaken(Then(Delay(5, source.Token()), [] { FAIL(); })), 30);
    EXPECT_EQ(test::Logged("Canceled"), 0);
}

TEST(Tasks, AnotherThreadCanAnswerAPromiseThroughTheMainThread) {
    const Promise<bool> promise;
    std::thread([&] {
        EXPECT_FALSE(IsMainThread());
        // The first answer stands and the second is ignored.
        PostToMainThread([&] { promise.Resolve(IsMainThread()), promise.Resolve(false); });
    }).join();
    std::optional<bool> answer;
    EXPECT_EQ(FramesTaken(Keep(promise.Result(), &answer)), 1);
    EXPECT_EQ(answer, true);
}
