#pragma once

#include "engine/tasks/task.h"

// Later work for code that is not a component. It outlasts engine scenes, so an action that uses an object which may
// be gone by then is wrapped: `DoNextFrame(WhileAlive(*this, [this] { ... }))`.
namespace TaskManager {

// After that many frames; inside the call for 0.
void DoNextFrame(Action act, int yieldCount = 1);
// In game time.
void DoSecondsAfter(Action act, float sec);
RoutineHandle StartRoutine(Routine coR);

// Safe from any thread: runs the action at once on the main thread, and from any other on the next frame.
void ExecuteOnMainThread(Action act);

}  // namespace TaskManager
