#pragma once

#include "devtools/solver/sheet_data.h"
#include "devtools/spreadsheet/spreadsheet_manager.h"

// Sets up one sheet and writes results into it. Hold it in a shared_ptr: its running tasks keep it alive.
class SolverResultLogger final : public std::enable_shared_from_this<SolverResultLogger> {
public:
    // Row 1 holds the header. On a sheet that was in use, this row stands for the first free one.
    static constexpr int kFirstRow = 2;

    explicit SolverResultLogger(std::string spreadsheetId) : sheetManager(std::move(spreadsheetId)) {}

    const std::string& SheetName() const { return sheet; }
    bool IsValidSheet() const { return !sheet.empty(); }

    // The header may be absent. After a failure the logger has no sheet.
    Task<> Create(std::string sheetName, SheetRow header);
    // These wait for the set-up, and are dropped when that fails.
    Task<> SetRow(int row, int col, SheetRow result);
    Task<> SetRange(int row, int col, std::vector<SheetRow> results);

private:
    Task<> AttachToSheet();
    // False when there is no sheet to write to.
    Task<bool> WaitForSheet();

    SpreadsheetManager sheetManager;
    std::string sheet;
    int columnOffset = 0;
    bool busy = false;
};
