#include "engine/tasks/scheduler.h"

#include <atomic>
#include <thread>

#include "engine/tasks/action_inbox.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

std::vector<std::shared_ptr<RunningRoutine>> routines;
RunningRoutine* current = nullptr;

std::atomic<std::thread::id> mainThread;
ActionInbox posted;

}  // namespace

RunningRoutine::RunningRoutine(Owner owner, Routine task, const RunningRoutine* trunk)
    : owner(std::move(owner)), task(std::move(task)), trunk(trunk), next(this->task->frame), isStopped(!next) {}

RunningRoutine& RunningRoutine::Current() {
    if (!current) throw std::logic_error("Waited outside a routine");
    return *current;
}

bool RunningRoutine::IsRunning() const { return !isStopped && owner.IsAlive() && (!trunk || trunk->IsRunning()); }

void RunningRoutine::Step() {
    if (!IsRunning() || (wait && waitFrame == Time::FrameCount())) return;

    std::exception_ptr failure;
    RunningRoutine* const outer = std::exchange(current, this);
    isInStep = true;
    try {
        if (!wait || (wait->IsOver() && IsRunning())) next.resume();
        if (task->frame.done()) failure = task->frame.promise().failure;
    } catch (...) {
        failure = std::current_exception();
    }
    isInStep = false;
    current = outer;

    if (failure || task->frame.done() || !IsRunning()) Stop();
    if (failure) std::rethrow_exception(failure);
}

void RunningRoutine::Suspend(std::coroutine_handle<> waiter, Waiting& newWait) {
    next = waiter;
    wait = &newWait;
    waitFrame = Time::FrameCount();
}

void RunningRoutine::Stop() {
    isStopped = true;
    // Taken out before it is destroyed, because the destructors of its locals may come back here.
    if (!isInStep) std::exchange(task, std::nullopt);
}

// Both walks go by index: steps and destructors may start routines.
void StepRoutines() {
    for (size_t i = 0, count = routines.size(); i < count; ++i) RunGuarded([i] { routines[i]->Step(); });
    SweepRoutines();
}

void SweepRoutines() {
    for (size_t i = 0; i < routines.size(); ++i) {
        if (routines[i]->IsRunning()) continue;
        const auto ended = std::move(routines[i]);
        ended->Stop();
    }
    std::erase(routines, nullptr);
}

void StopAllRoutines() {
    for (const auto& routine : std::exchange(routines, {})) routine->Stop();
}

void AdoptMainThread() { mainThread = std::this_thread::get_id(); }

void RunPostedActions() {
    for (const Action& action : posted.TakeAll()) RunGuarded(action);
}

void DropPostedActions() { posted.TakeAll(); }

}  // namespace engine

bool RoutineHandle::IsRunning() const {
    const auto running = routine.lock();
    return running && running->IsRunning();
}

void RoutineHandle::Stop() {
    if (const auto running = routine.lock()) running->Stop();
}

RoutineHandle StartRoutine(Owner owner, Routine routine) {
    const auto running = std::make_shared<engine::RunningRoutine>(std::move(owner), std::move(routine));
    RunGuarded([&] { running->Step(); });
    if (running->IsRunning()) engine::routines.push_back(running);
    return RoutineHandle(running);
}

static Routine CallAfter(float seconds, Action action) {
    co_await Delay(seconds);
    CallIfSet(action);
}

RoutineHandle CallLater(Owner owner, float seconds, Action action) {
    return StartRoutine(std::move(owner), CallAfter(seconds, std::move(action)));
}

void PostToMainThread(Action action) { engine::posted.Put(std::move(action)); }

bool IsMainThread() { return engine::mainThread == std::this_thread::get_id(); }
