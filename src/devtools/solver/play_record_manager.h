/*
 * Records one sheet at a time: the handler names the spreadsheet, StartRecord creates the logger,
 * and SendLog adds rows until StopRecord. Having a logger is what makes a recording active.
 */
#pragma once

#include "devtools/solver/solver_result_logger.h"
#include "platform/util/singleton.h"

class IPlayRecordHandler {
public:
    virtual ~IPlayRecordHandler() = default;
    virtual std::string GetSpreadsheetId() const = 0;
};

// Fills a sheet from the plays that a tester makes by hand.
class PlayRecordManager final : public Singleton<PlayRecordManager> {
public:
    void SetPlayRecordHandler(std::shared_ptr<IPlayRecordHandler> handler) { playRecordHandler = std::move(handler); }

    // Refused without a handler.
    void StartRecord(std::string sheetName);
    // Writes already under way hold the logger themselves and can still finish.
    void StopRecord() { solverResultLogger.reset(); }
    bool IsActive() const { return solverResultLogger != nullptr; }
    Task<> SendLog(SheetRow result);

    // Read when StartRecord runs, so it has to be set before. Null leaves the header row
    // unwritten.
    SheetRow SheetHeader;

private:
    std::shared_ptr<IPlayRecordHandler> playRecordHandler;
    std::shared_ptr<SolverResultLogger> solverResultLogger;
    int recordRow = 0;
};
