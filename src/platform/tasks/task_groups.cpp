#include "platform/tasks/task_groups.h"

#include <fmt/format.h>

#include "engine/base/console.h"
#include "platform/diagnostics/debugger.h"

namespace Tasks {

void FuncTask::Execute() {
    if (Debugger::Assert(func != nullptr, "FuncTask.Execute func instance is null")) func();
    isDone = true;
    onComplete.Raise();
}

Steps EnumerableTask(std::shared_ptr<ITask> task) {
    task->Execute();
    while (!task->IsDone()) co_yield Pause{};
}

void Tasks::Add(Steps enumerator) { registeredEnumerators.push_back(std::move(enumerator)); }

void Tasks::Add(std::shared_ptr<ITask> task) {
    if (Debugger::Assert(task != nullptr, "Tasks.Add task instance is null")) Add(EnumerableTask(std::move(task)));
}

void Tasks::Add(Tasks& enumerable) {
    if (enumerable.RegisteredTasks() == 0) Console::Error("Avoid to Register zero size tasks");
    Add(enumerable.Enumerate());
}

Steps SerialTasks::Enumerate() {
    isRunning = true;
    Console::Info(fmt::format("Serialized Tasks Started, number of tasks: {}", RegisteredTasks()));
    for (; !registeredEnumerators.empty(); registeredEnumerators.pop_front()) {
        StepStack stack(std::move(registeredEnumerators.front()));
        while (!stack.IsEmpty()) {
            stack.Advance();
            co_yield Pause{};
        }
    }
    isRunning = false;
    Console::Info("All Serialized Tasks Ended");
    onComplete.Raise();
}

Steps ParallelTasks::Enumerate() {
    isRunning = true;
    std::vector<StepStack> listOfStacks;
    for (Steps& routine : registeredEnumerators)
        listOfStacks.emplace_back(std::move(routine), StepStack::Downloads::Ignore);
    registeredEnumerators.clear();

    Console::Info(fmt::format("Parallel Tasks Started, number of tasks: {}", listOfStacks.size()));
    while (!listOfStacks.empty()) {
        for (StepStack& stack : listOfStacks) {
            stack.Advance();
            co_yield Pause{};
        }
        std::erase_if(listOfStacks, std::mem_fn(&StepStack::IsEmpty));
    }
    Console::Info("All Parallel Tasks Ended");
    isRunning = false;
    onComplete.Raise();
}

Steps SingleTask::Enumerate() {
    while (!stack.IsEmpty()) {
        stack.Advance();
        co_yield Pause{};
    }
    onComplete.Raise();
}

}  // namespace Tasks
