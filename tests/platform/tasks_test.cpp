/*
 * Schedules work, advances the frames by hand and reads from a string or a list of frame numbers
 * what ran and in which order. The coroutines Spell and Bracket leave a mark as they advance, so
 * skipped, paused or interleaved steps show in the result. The task group test calls MoveNext
 * itself instead of running frames.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/tasks/waits.h"
#include "engine/time/clock.h"
#include "platform/tasks/async_utility.h"
#include "platform/tasks/task_manager.h"
#include "platform/tasks/task_runner.h"
#include "support/frames.h"

namespace {

using Tasks::Steps;
using testing::ElementsAre;

// letters is taken by value so that the coroutine keeps its own copy between steps; out is a
// reference and must outlive the routine.
Steps Spell(std::string& out, std::string letters) {
    for (const char letter : letters) {
        out += letter;
        co_yield Tasks::Pause{};
    }
}

Steps Bracket(std::string& out) {
    out += '(';
    co_yield Spell(out, "ab");
    out += ')';
}

TEST(TaskManager, DelaysByFramesAndByGameTime) {
    std::vector<int> frames;
    const Action note = [&] { frames.push_back(Time::FrameCount()); };
    TaskManager::DoNextFrame(note, 3);
    TaskManager::DoNextFrame(note, 0);
    Time::SetScale(2);
    TaskManager::DoSecondsAfter(note, 0.99f);
    test::RunFor(2);
    // At scale 2, 0.99 game seconds last 0.495 real ones, or 29.7 frames at 60 a second, hence
    // frame 30. The delay of 3 frames is not scaled.
    EXPECT_THAT(frames, ElementsAre(0, 3, 30));
}

TEST(TaskManager, WorkFromOtherThreadsRunsInOrderOnTheNextFrameAndSurvivesAFailure) {
    std::string done;
    std::jthread([&] {
        TaskManager::ExecuteOnMainThread([&] { done += IsMainThread() ? "a" : "?"; });
        TaskManager::ExecuteOnMainThread([] { throw std::runtime_error("broken"); });
        TaskManager::ExecuteOnMainThread([&] { done += "b"; });
    }).join();
    // On the main thread the action runs at once, ahead of the three that were queued before it.
    TaskManager::ExecuteOnMainThread([&] { done += "now "; });
    EXPECT_EQ(done, "now ");
    test::RunFrames();
    EXPECT_EQ(done, "now ab");
    EXPECT_EQ(test::Logged("MonoTask.Update Exception: broken"), 1);
}

TEST(TaskRunner, DestroyEndsItsRoutinesAndTheNextUseMakesANewHost) {
    std::string done;
    TaskManager::DoNextFrame([&] { done += "old"; });
    TaskRunner::Instance().Destroy();
    TaskManager::DoNextFrame([&] { done += "new"; }, 3);
    test::RunFrames(3);
    EXPECT_EQ(done, "new");
}

TEST(TaskRunner, ManagedRoutinesWaitWhilePausedAndOutlastStop) {
    std::string out;
    TaskRunner& runner = TaskRunner::Instance();
    runner.RunManaged(Bracket(out));
    runner.PauseManaged();
    runner.Stop();
    test::RunFor(1);
    runner.RunSync(Bracket(out));
    runner.ResumeManaged();
    test::RunFor(1);
    // RunSync wrote the first pair: it finishes the outer routine without running the nested one,
    // so no letters appear. The managed routine had not even written its bracket before the pause,
    // and gives its whole text after it.
    EXPECT_EQ(out, "()(ab)");
}

TEST(RunActions, GivesUpAFrameOnlyAfterALongStep) {
    std::vector<int> started;
    const auto step = [&](int i) {
        started.push_back(Time::FrameCount());
        return i == 2 ? Delay(0.24f) : AsyncUtility::AsTask([] {});
    };
    StartRoutine(Owner::App(), AsyncUtility::RunActions("test", 5, step));
    test::RunFor(1);
    // Step 2 waits 0.24 s, 14.4 frames at 60 a second, and so ends on frame 15; the frame given up
    // after it puts steps 3 and 4 on frame 16.
    EXPECT_THAT(started, ElementsAre(0, 0, 0, 16, 16));
    EXPECT_EQ(test::Logged("RunActions: test: 3: overtime"), 1);
}

TEST(TaskGroups, SerialRunsInTurnAndParallelInterleaves) {
    Tasks::SerialTasks serial;
    Tasks::ParallelTasks parallel;
    const std::pair<Tasks::Tasks*, std::string> cases[] = {{&serial, "ab12."}, {&parallel, "a1b2."}};
    for (const auto& [group, expected] : cases) {
        std::string out;
        const Subscription done = group->onComplete.Subscribe([&] { out += '.'; });
        group->Add(Spell(out, "ab"));
        group->Add(Spell(out, "12"));
        int steps = 0;
        for (Steps routine = group->Enumerate(); routine.MoveNext();) ++steps;
        EXPECT_EQ(out, expected);
        // Four letters and two further steps, whichever way the group orders them.
        EXPECT_EQ(steps, 6);
    }
}

}  // namespace
