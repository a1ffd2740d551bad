#pragma once

#include "devtools/solver/solver_result_logger.h"
#include "platform/util/singleton.h"

struct SolverSetting {
    // Also the run group. Without one, no rows are written.
    std::string sheetName;
    // Such as "3,5-7,9-".
    std::string levels;
    bool randomMode = false;
    int randomModeCount = 0;
    bool advanceAfterWinning = false;
    // For each level.
    int playCount = 1;
    // For the handler to read.
    float allowedMoveMultiplier = 0;
};

// Plays levels by itself, and reports each end to SolverManager::OnLevelFinished.
class ISolverHandler {
public:
    virtual ~ISolverHandler() = default;

    virtual int GetLastLevelIndex() const = 0;
    virtual void StartLevel(int levelIndex) = 0;
    virtual void StartSolver() = 0;
    virtual void StopSolver() = 0;
    virtual std::string GetSpreadsheetId() const = 0;
};

// Numbers and ranges between commas. A range without a start begins at 1, and one without an end runs to the last
// level. Anything else, a backward range and an absurdly long one give no levels.
std::vector<int> ParseLevelList(std::string_view text, int lastLevel);

// Walks a list of levels with a handler, and reports every play: to the sheet, or in a batch run to the log server.
class SolverManager final : public Singleton<SolverManager> {
public:
    void SetSolverHandler(std::shared_ptr<ISolverHandler> handler) { solverHandler = std::move(handler); }

    void StartSolver(SolverSetting newSetting);
    void StopSolver();
    void OnLevelFinished(bool isCleared, const SheetRow& result);
    void GoNextLevel();

    bool IsActive() const { return isActive; }
    const SolverSetting& Setting() const { return setting; }
    int CurrentPlayCount() const { return playCount; }
    int TotalLevelCount() const { return std::ssize(levels); }
    // These two are -1 without a list and without a handler.
    int CurrentLevelIndex() const;
    int GetLastLevelIndex() const { return solverHandler ? solverHandler->GetLastLevelIndex() : -1; }

    SheetRow SheetHeader;
    // From 2 on, the rows of that many levels are written together.
    int SendLogLevelCount = 1;

private:
    void CreateLevels();
    void CreateLogger();
    void PlayCurrentLevel();
    void SendLogToSpreadsheet(const SheetRow& result);
    void WriteBufferedRows();

    std::shared_ptr<ISolverHandler> solverHandler;
    std::shared_ptr<SolverResultLogger> solverResultLogger;
    SolverSetting setting;
    std::vector<int> levels;
    int levelOrder = 0;
    int playCount = 0;
    int logRow = 0;
    std::vector<SheetRow> LogDataList;
    bool isActive = false;
    // Owns the step to the next play.
    Scope run;
};
