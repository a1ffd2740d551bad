#pragma once

#include <string>

#include "engine/tasks/task.h"

// Hears how far some work has come, from 0 to 1. May be empty.
using Progress = std::function<void(float)>;

// Passes the progress of one among `count` equal steps on as progress of the whole.
Progress ProgressOfStep(Progress whole, int index, int count);

namespace AsyncUtility {

// Runs steps 0 to count - 1 strictly in turn, and gives the frame back whenever they have held it for longer than
// `longTaskTime` seconds. The first failure ends the run and is passed on.
Task<> RunActions(std::string logName, int count, std::function<Task<>(int)> callback, float longTaskTime = 0.1f);

// A step that has nothing to wait for.
Task<> AsTask(Action action);

}  // namespace AsyncUtility
