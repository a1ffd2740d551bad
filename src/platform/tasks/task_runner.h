#pragma once

#include <list>

#include "engine/scene/component.h"
#include "platform/tasks/task_groups.h"

// The task runner's foothold in the scene: it drains the main-thread queue and steps the managed routines.
class TaskComponent final : public Component {
public:
    // Managed routines are stepped at this interval of game time, whatever the frame rate.
    static constexpr float kFixedStep = 0.02f;

    // Safe from any thread.
    static void ExecuteOnMainThread(Action action);
    void StartRoutineManaged(Tasks::Steps task) { managed.emplace_back(std::move(task)); }

    bool paused = false;

protected:
    void OnFrame() override;

private:
    struct Managed {
        explicit Managed(Tasks::Steps routine) : task(std::move(routine)), steps(task.Enumerate()) {}

        Tasks::SingleTask task;
        Tasks::Steps steps;
    };

    void OnFixedStep();

    std::list<Managed> managed;
    float unsteppedTime = 0;
};

// What stands behind TaskManager: runs routines on a persistent object named "TaskRunner". For the main thread.
class TaskRunner {
public:
    // Makes the object and its component at first use, and again after Destroy.
    static TaskRunner& Instance();
    // Needs no instance, and so is the one operation that other threads may use.
    static void ExecuteOnMainThread(Action act) { TaskComponent::ExecuteOnMainThread(std::move(act)); }

    // One step a frame. An inert handle when the host is gone or disabled.
    RoutineHandle Run(Routine task);
    RoutineHandle Run(Tasks::Steps task);
    // All steps at once; what they yield is not run.
    void RunSync(Tasks::Steps task);

    void RunManaged(Tasks::Steps task);
    void PauseManaged();
    void ResumeManaged();

    // Ends what Run started; managed routines stay.
    void Stop();
    void Destroy();

private:
    bool WakeHost();

    Handle<TaskComponent> runner;
    bool isCreated = false;
};
