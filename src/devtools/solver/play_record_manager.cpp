/*
 * Opens a sheet for plays made by hand and gives each result the next row.
 */
#include "devtools/solver/play_record_manager.h"

#include "platform/diagnostics/debugger.h"

void PlayRecordManager::StartRecord(std::string sheetName) {
    if (!playRecordHandler) return Debugger::Error("Require IPlayRecordHandler");
    recordRow = SolverResultLogger::kFirstRow;
    solverResultLogger = std::make_shared<SolverResultLogger>(playRecordHandler->GetSpreadsheetId());
    StartRoutine(Owner::App(), solverResultLogger->Create(std::move(sheetName), SheetHeader));
}

Task<> PlayRecordManager::SendLog(SheetRow result) {
    if (!IsActive() || !result) co_return;
    // The row is taken before the wait, so a second result sent meanwhile gets the next row
    // instead of the same one.
    const int row = recordRow++;
    co_await solverResultLogger->SetRow(row, 1, result);
}
