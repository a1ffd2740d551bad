#pragma once

#include <string>
#include <vector>

#include "engine/time/date_time.h"

// What the solver-log server is told of one play, or of a whole run.
struct SolverWebRequestParameter {
    std::string RunGroup;
    int LevelIndex = 0;
    TimeSpan ExecutionTime{};
    std::string EndResult;
    int InitialMoveCount = 0, UsedMoveCount = 0;
    std::vector<std::string> Values;
};

// The server's root is the setting "solverLog.root".
namespace SolverWebRequest {

// From the "?" on.
std::string QueryOf(const SolverWebRequestParameter& parameter);
// The answer is not read.
void SendLog(const SolverWebRequestParameter& parameter);

}  // namespace SolverWebRequest
