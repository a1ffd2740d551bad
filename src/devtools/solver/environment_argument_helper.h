#pragma once

#include "devtools/solver/solver_manager.h"

// Batch runs of the solver. Command-line arguments of the form key=value make one: RunGroup, Levels, PlayCount,
// MoveMultiplier and ExtraParameter, in any case. It keeps a log file in the run group's folder and quits at its end.
namespace EnvironmentArgumentHelper {

// Start-up hook.
void StartApplication();
// In place of the command line.
void SetEditorDebugArgument(const std::vector<std::string>& arguments);

bool HasArgument();
// For the handler to read.
std::string ExtraParameter();

// The handler calls this once it is ready.
void StartSolver(SheetRow sheetHeader, std::shared_ptr<ISolverHandler> solverHandler, float timeScale);
void OnEndGame(const IBaseSheetData& result);
void OnStopSolver();
void QuitApplication();

}  // namespace EnvironmentArgumentHelper
