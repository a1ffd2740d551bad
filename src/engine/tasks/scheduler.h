#pragma once

#include "engine/tasks/waits.h"

// What runs the tasks: the frame loop's side of task.h.
namespace engine {

// One chain of tasks that await one another, and the wait at its end.
struct RunningRoutine {
    // A branch of a trunk is stepped by that routine, and ends with it.
    RunningRoutine(Owner owner, Routine task, const RunningRoutine* trunk = nullptr);

    // The routine whose step is under way. Throws outside of one.
    static RunningRoutine& Current();

    bool IsRunning() const;
    // Takes the first step, or the next one if the wait is over. A failure that ends the routine is thrown on.
    void Step();
    void Suspend(std::coroutine_handle<> waiter, Waiting& newWait);
    void Stop();

    const Owner owner;

private:
    std::optional<Routine> task;
    const RunningRoutine* trunk;
    std::coroutine_handle<> next;
    Waiting* wait = nullptr;
    int waitFrame = 0;
    bool isStopped = false;
    bool isInStep = false;
};

void StepRoutines();
// Destroys the frames of routines whose owner is gone.
void SweepRoutines();
void StopAllRoutines();

void AdoptMainThread();
void RunPostedActions();
void DropPostedActions();

}  // namespace engine
