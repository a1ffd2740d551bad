#include "engine/tasks/waits.h"

#include <algorithm>
#include <list>

#include "engine/tasks/scheduler.h"
#include "engine/time/clock.h"

namespace {

using engine::RunningRoutine;

// Keeps rounding from making a wait of a whole number of frames one frame longer.
constexpr double kTolerance = 1e-4;

Task<> DelayOn(double (*clock)(), float seconds, CancelToken token) {
    const double end = clock() + seconds - kTolerance;
    token.ThrowIfCanceled();
    do {
        co_await NextFrame{};
        token.ThrowIfCanceled();
    } while (clock() < end);
}

std::list<RunningRoutine> BranchOff(std::vector<Task<>> tasks) {
    const RunningRoutine& trunk = RunningRoutine::Current();
    std::list<RunningRoutine> branches;
    for (Task<>& task : tasks) branches.emplace_back(trunk.owner, std::move(task), &trunk);
    return branches;
}

// Branches that were cut off with their trunk have not ended, and must not let it go on.
bool HasEnded(const RunningRoutine& branch) { return !branch.IsRunning() && RunningRoutine::Current().IsRunning(); }

}  // namespace

CancelToken CancelSource::Token() const {
    CancelToken token;
    token.flag = flag;
    return token;
}

void Waiting::await_suspend(std::coroutine_handle<> waiter) { RunningRoutine::Current().Suspend(waiter, *this); }

Task<> Delay(float seconds, CancelToken token) { return DelayOn(Time::Now, seconds, std::move(token)); }
Task<> RealDelay(float seconds, CancelToken token) { return DelayOn(Time::Unscaled, seconds, std::move(token)); }

Task<> Until(std::function<bool()> condition, CancelToken token) {
    token.ThrowIfCanceled();
    while (!condition()) {
        co_await NextFrame{};
        token.ThrowIfCanceled();
    }
}

Task<> UntilEnded(RoutineHandle routine) {
    return Until([routine] { return !routine.IsRunning(); });
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    auto branches = BranchOff(std::move(tasks));
    while (true) {
        for (RunningRoutine& branch : branches) branch.Step();
        if (std::ranges::all_of(branches, HasEnded)) co_return;
        co_await NextFrame{};
    }
}

Task<int> WhenAny(std::vector<Task<>> tasks) {
    if (tasks.empty()) throw std::invalid_argument("Waited for any of no tasks");
    auto branches = BranchOff(std::move(tasks));
    while (true) {
        int index = 0;
        for (RunningRoutine& branch : branches) {
            branch.Step();
            if (HasEnded(branch)) co_return index;
            ++index;
        }
        co_await NextFrame{};
    }
}
