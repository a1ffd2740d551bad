#include "platform/tasks/task_runner.h"

#include "engine/scene/scene_object.h"
#include "engine/tasks/action_inbox.h"
#include "engine/tasks/waits.h"
#include "engine/time/clock.h"
#include "platform/diagnostics/debugger.h"
#include "platform/util/type_name.h"

namespace {

// Not part of the component, so that other threads never touch the scene.
ActionInbox executeOnMainThreadQueue;

void DrainMainThreadQueue() {
    std::vector<Action> actions = executeOnMainThreadQueue.TakeAll();
    for (size_t i = 0; i < actions.size(); ++i) {
        Debugger::Verbose("MonoTask.Update Trying Action: {0}", actions.size() - i);
        try {
            actions[i]();
        } catch (const std::exception& error) {
            Debugger::Error("MonoTask.Update Exception: {0}", error.what());
        }
    }
}

Routine StepEveryFrame(Tasks::Steps task) {
    for (Tasks::StepStack stack(std::move(task));;) {
        stack.Advance();
        if (stack.IsEmpty()) co_return;
        co_await NextFrame{};
    }
}

SceneObject& FindOrCreateHost() {
    if (SceneObject* found = SceneObject::FindActive("TaskRunner")) return *found;
    SceneObject& created = SceneObject::Create("TaskRunner");
    created.KeepAcrossScenes();
    return created;
}

}  // namespace

void TaskComponent::ExecuteOnMainThread(Action action) {
    if (IsMainThread()) return CallIfSet(action);
    // This may be the runner's first use, and only the main thread can create it.
    PostToMainThread([] { TaskRunner::Instance(); });
    Debugger::Verbose("MonoTask.ExecuteOnMainThread Registered: {0}", executeOnMainThreadQueue.Put(std::move(action)));
}

void TaskComponent::OnFrame() {
    DrainMainThreadQueue();
    for (unsteppedTime += Time::Delta(); unsteppedTime >= kFixedStep; unsteppedTime -= kFixedStep) OnFixedStep();
}

void TaskComponent::OnFixedStep() {
    if (paused) return;
    managed.remove_if([](Managed& routine) {
        bool goesOn = false;
        RunGuarded([&] { goesOn = routine.steps.MoveNext(); });
        return !goesOn;
    });
}

TaskRunner& TaskRunner::Instance() {
    static TaskRunner instance;
    if (!std::exchange(instance.isCreated, true)) instance.runner = FindOrCreateHost().Add<TaskComponent>();
    return instance;
}

RoutineHandle TaskRunner::Run(Routine task) {
    if (WakeHost()) return runner->StartRoutine(std::move(task));
    Debugger::Error("TaskRunner._runner is null?. Run Failed : {0}", TypeName(typeid(task)));
    return {};
}

RoutineHandle TaskRunner::Run(Tasks::Steps task) { return Run(StepEveryFrame(std::move(task))); }

void TaskRunner::RunSync(Tasks::Steps task) {
    while (task.MoveNext()) continue;
}

void TaskRunner::RunManaged(Tasks::Steps task) {
    if (WakeHost()) runner->StartRoutineManaged(std::move(task));
}

void TaskRunner::PauseManaged() {
    if (runner) runner->paused = true;
}

void TaskRunner::ResumeManaged() {
    if (runner) runner->paused = false;
}

void TaskRunner::Stop() {
    if (runner) runner->StopRoutines();
}

void TaskRunner::Destroy() {
    Stop();
    if (runner) {
        // It lingers until the frame ends, and must not be found as the next host meanwhile.
        runner->SetActive(false);
        runner->Object().Destroy();
    }
    *this = TaskRunner();
}

bool TaskRunner::WakeHost() {
    if (!runner || !runner->IsEnabled()) return false;
    runner->SetActive(true);
    return true;
}
