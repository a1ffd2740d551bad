/*
 * Prepares one sheet and writes results below whatever it already holds. Create stores the name
 * and sets busy while it finds or makes the sheet; SetRow and SetRange wait for that to end, then
 * shift their rows by columnOffset. An empty sheet name stands for having no sheet, both before
 * Create and after a failure. Each public task keeps a shared pointer to the logger, so its owner
 * may let go while a write is running.
 */
#include "devtools/solver/solver_result_logger.h"

#include "engine/tasks/waits.h"
#include "platform/diagnostics/debugger.h"

Task<> SolverResultLogger::Create(std::string sheetName, SheetRow header) {
    const auto self = shared_from_this();
    sheet = std::move(sheetName);
    if (!IsValidSheet()) co_return;

    busy = true;
    try {
        co_await AttachToSheet();
    } catch (const std::exception& failure) {
        Debugger::Error("Cannot set up the sheet {}: {}", sheet, failure.what());
        // Clearing the name before busy is reset tells the waiting writes that the set-up failed.
        sheet.clear();
    }
    busy = false;
    if (header && IsValidSheet()) co_await sheetManager.SetRow(sheet, 1, 1, header->GetValue());
}

Task<> SolverResultLogger::AttachToSheet() {
    columnOffset = 0;
    if (co_await sheetManager.HasSheet(sheet)) {
        const int lastRow = co_await sheetManager.GetLastRow(sheet);
        // Added to rows. If the last used row is 10, the offset is 9 and kFirstRow lands on row
        // 11; an empty sheet gets 0, leaving row 1 to the header.
        columnOffset = std::max(lastRow, 1) - 1;
        co_return;
    }
    const auto reply = co_await sheetManager.CreateSheet(sheet);
    // Caught in Create, which then treats the sheet as not set up.
    if (!reply) throw std::runtime_error("The spreadsheet did not answer");
}

Task<bool> SolverResultLogger::WaitForSheet() {
    if (!IsValidSheet()) co_return false;
    while (busy) co_await NextFrame{};
    // The name is tested again because Create may have cleared it during the wait.
    if (!IsValidSheet()) Debugger::Warning("A result is dropped: its sheet was not set up");
    co_return IsValidSheet();
}

Task<> SolverResultLogger::SetRow(int row, int col, SheetRow result) {
    const auto self = shared_from_this();
    // The texts are taken before the wait, so a later change to anything GetValue reads does not
    // reach this row.
    const SpreadsheetManager::Line values = result->GetValue();
    const bool hasSheet = co_await WaitForSheet();
    if (hasSheet) co_await sheetManager.SetRow(sheet, columnOffset + row, col, values);
}

Task<> SolverResultLogger::SetRange(int row, int col, std::vector<SheetRow> results) {
    const auto self = shared_from_this();
    SpreadsheetManager::Block block;
    for (const SheetRow& result : results) {
        block.push_back(result->GetValue());
        // Makes the block rectangular, with the first row setting the width: shorter rows get
        // empty cells, longer ones are cut.
        block.back().resize(block.front().size());
    }
    const bool hasSheet = co_await WaitForSheet();
    if (hasSheet && !block.empty()) co_await sheetManager.SetRange(sheet, columnOffset + row, col, block);
}
