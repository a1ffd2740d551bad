#include "platform/tasks/task_manager.h"

#include "engine/tasks/waits.h"
#include "platform/diagnostics/debugger.h"
#include "platform/tasks/task_runner.h"

namespace TaskManager {
namespace {

Task<> Frames(int count) {
    for (int i = 0; i < count; ++i) co_await NextFrame{};
}

Routine After(Task<> wait, Action act) {
    co_await std::move(wait);
    if (Debugger::Assert(act != nullptr, "TaskManager act instance is null")) act();
}

}  // namespace

void DoNextFrame(Action act, int yieldCount) { StartRoutine(After(Frames(yieldCount), std::move(act))); }

void DoSecondsAfter(Action act, float sec) { StartRoutine(After(Delay(sec), std::move(act))); }

RoutineHandle StartRoutine(Routine coR) { return TaskRunner::Instance().Run(std::move(coR)); }

void ExecuteOnMainThread(Action act) { TaskRunner::ExecuteOnMainThread(std::move(act)); }

}  // namespace TaskManager
