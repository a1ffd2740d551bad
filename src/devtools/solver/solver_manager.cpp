/*
 * Plays a list of levels one after another and reports each result. StartSolver builds the list
 * and the logger and starts the first play; the handler answers with OnLevelFinished, which logs,
 * decides whether to move on, and queues the next play for the following frame. PlayCurrentLevel
 * ends the run when the list is used up. levelOrder is a position in the list, not a level number,
 * and playCount counts the plays of that level.
 */
#include "devtools/solver/solver_manager.h"

#include "devtools/solver/environment_argument_helper.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "platform/diagnostics/debugger.h"
#include "platform/native/native_interface.h"
#include "platform/tasks/task_manager.h"

namespace {

constexpr int64_t kLongestRange = 100'000;

}  // namespace

// With a last level of 10, "3,5-7,9-" gives 3, 5, 6, 7, 9, 10. Order and duplicates are kept, so a
// level named twice is played twice.
std::vector<int> ParseLevelList(std::string_view text, int lastLevel) {
    std::vector<int> levels;
    for (const std::string& entry : Strings::Split(text, ',')) {
        const auto ends = Strings::Split(entry, '-');
        if (ends.size() == 1) {
            if (const auto level = Strings::ToInt(entry)) levels.push_back(*level);
            continue;
        }
        // Held in 64 bits so that neither the difference nor the loop counter can overflow near
        // the limits of int.
        const int64_t first = Strings::ToInt(ends[0]).value_or(1), last = Strings::ToInt(ends[1]).value_or(lastLevel);
        // "1-100000" differs by 99,999 and passes, while "1-100001" is skipped. A backward range
        // passes too, but the loop below adds nothing for it.
        if (last - first >= kLongestRange) continue;
        for (int64_t level = first; level <= last; ++level) levels.push_back(static_cast<int>(level));
    }
    return levels;
}

int SolverManager::CurrentLevelIndex() const {
    // After the last level levelOrder equals the count, and the index stays on the last level
    // instead of running past the end.
    return levels.empty() ? -1 : levels[std::min(levelOrder, TotalLevelCount() - 1)];
}

void SolverManager::StartSolver(SolverSetting newSetting) {
    if (!solverHandler) return NativeInterface::ShowAlert("Error", "Require ISolverHandler", "OK");
    // Drops the queued step of an earlier run, so that two chains of plays cannot go on side by
    // side.
    run.Renew();
    setting = std::move(newSetting);
    CreateLevels();
    // Set before the first play: an empty list stops the run inside PlayCurrentLevel, and a
    // handler may report an end at once, which OnLevelFinished ignores while inactive.
    isActive = true;
    CreateLogger();
    PlayCurrentLevel();
}

void SolverManager::CreateLevels() {
    levelOrder = 0;
    logRow = SolverResultLogger::kFirstRow;
    LogDataList.clear();
    levels = ParseLevelList(setting.levels, GetLastLevelIndex());
    if (!setting.randomMode) return;
    Random::Source().Shuffle(levels);
    // The clamp means the list can only shrink: asking for 10 out of 4 levels gives 4, and a
    // negative count gives none.
    levels.resize(std::clamp(setting.randomModeCount, 0, TotalLevelCount()));
}

void SolverManager::CreateLogger() {
    // Without a sheet name the pointer stays null, and SendLogToSpreadsheet then skips the rows.
    solverResultLogger.reset();
    if (Strings::Trim(setting.sheetName).empty())
        return Console::Info("시트 이름을 적지 않으면 로그를 보내지 않습니다.");
    solverResultLogger = std::make_shared<SolverResultLogger>(solverHandler->GetSpreadsheetId());
    TaskManager::StartRoutine(solverResultLogger->Create(setting.sheetName, SheetHeader));
}

void SolverManager::PlayCurrentLevel() {
    if (levelOrder >= TotalLevelCount() || !solverHandler) return StopSolver();
    solverHandler->StartLevel(CurrentLevelIndex());
    solverHandler->StartSolver();
}

void SolverManager::OnLevelFinished(bool isCleared, const SheetRow& result) {
    if (!isActive || !Debugger::Assert(result != nullptr, "A play ended without a result")) return;
    Console::Info(fmt::format("<color=lime>OnLevelFinished: {0}</color>", BoolText(isCleared)));
    ++playCount;
    if (EnvironmentArgumentHelper::HasArgument())
        EnvironmentArgumentHelper::OnEndGame(*result);
    else
        SendLogToSpreadsheet(result);

    // With a playCount of 3, a win on the first play moves on only if advanceAfterWinning is set;
    // otherwise the level is played three times.
    if ((setting.advanceAfterWinning && isCleared) || playCount >= setting.playCount) GoNextLevel();
    // Waiting a frame lets the handler's own call return first, and keeps plays that end at once
    // from nesting ever deeper.
    TaskManager::DoNextFrame(WhileAlive(run, [this] { PlayCurrentLevel(); }));
}

void SolverManager::GoNextLevel() {
    playCount = 0;
    ++levelOrder;
}

void SolverManager::SendLogToSpreadsheet(const SheetRow& result) {
    if (!solverResultLogger) return;
    if (SendLogLevelCount < 2) {
        TaskManager::StartRoutine(solverResultLogger->SetRow(logRow++, 1, result));
        return;
    }
    LogDataList.push_back(result);
    // playCount already includes this play. With 2 levels a batch and 3 plays each, rows go out in
    // sixes, and the last play sends a smaller remainder. Levels left early by a win may miss both
    // tests; StopSolver writes those rows.
    const bool isLastPlay = levelOrder + 1 == TotalLevelCount() && playCount == setting.playCount;
    if (isLastPlay || std::ssize(LogDataList) == int64_t{SendLogLevelCount} * setting.playCount) WriteBufferedRows();
}

void SolverManager::WriteBufferedRows() {
    if (LogDataList.empty()) return;
    // Reserves the rows for the whole block before the write begins: 5 results from row 2 on move
    // logRow to 7.
    const int row = std::exchange(logRow, logRow + std::ssize(LogDataList));
    TaskManager::StartRoutine(solverResultLogger->SetRange(row, 1, std::exchange(LogDataList, {})));
}

void SolverManager::StopSolver() {
    // Cleared first, so that an end the handler reports while being stopped is ignored.
    isActive = false;
    run.Renew();
    WriteBufferedRows();
    if (solverHandler) solverHandler->StopSolver();
    if (EnvironmentArgumentHelper::HasArgument()) EnvironmentArgumentHelper::OnStopSolver();
}
