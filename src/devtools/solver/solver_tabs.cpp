/*
 * Connects the solver and recording tabs to their managers. Input fields are saved and read when a
 * run starts, and the buttons are then set from the manager's own state, not from what was
 * clicked. The sheet name is composed from date, job number, label and operator, and the job
 * number goes up with each click on solve so that the next name differs.
 */
#include "devtools/solver/solver_tabs.h"

#include <fmt/format.h>

#include "device/app_info.h"
#include "devtools/solver/play_record_manager.h"
#include "devtools/solver/solver_manager.h"
#include "engine/base/strings.h"
#include "engine/io/prefs.h"
#include "engine/time/clock.h"
#include "platform/tasks/task_manager.h"

void SheetNameHandler::OnCreated() { date->SetText(Clock::Now().Format("yyyyMMdd")); }

// The label and the operator load their stored texts in this frame.
void SheetNameHandler::ShowJobNumber() {
    jobNumber->SetText(std::to_string(SolverView::JobNumber()));
    TaskManager::DoNextFrame(WhileAlive(*this, [this] { UpdateSheetName(); }));
}

void SheetNameHandler::OnEndEditJobNumber() {
    // Text that is not a number leaves the stored job number alone, though the sheet name still
    // shows what was typed.
    if (const auto number = Strings::ToInt(jobNumber->Text())) SolverView::SetJobNumber(*number);
    UpdateSheetName();
}

void SheetNameHandler::UpdateSheetName() {
    // Job 7 with label A and operator B gives the date followed by "#7&A@B".
    sheetName->SetText(
        fmt::format("{0}#{1}&{2}@{3}", date->Text(), jobNumber->Text(), customLabel->Text(), operatorName->Text()));
}

// Starts at 1 when nothing has been stored yet.
int SolverView::JobNumber() { return Prefs::GetInt(JobNumberKey, 1); }
void SolverView::SetJobNumber(int number) { Prefs::SetInt(JobNumberKey, number); }
void SolverView::OnChangedTimeScale(float value) { Time::SetScale(value); }

void SolverView::OnCreated() {
    // The inputs that are saved on solve and locked during a run. A new setting has to be added
    // here to get both.
    elements = {customLabel,     operatorName,        levels,        randomMode,
                randomModeCount, advanceAfterWinning, playCountText, allowedMoveMultiplier};
}

// A run also ends by itself.
void SolverView::OnFrame() {
    // The stop button's state doubles as a record of what was last shown, so the tab is refreshed
    // only when the run has begun or ended since.
    if (stopButton->IsInteractable() != SolverManager::Instance().IsActive()) UpdateUI();
}

void SolverView::UpdateUI() {
    const SolverManager& solver = SolverManager::Instance();
    for (const auto& element : elements) element->SetInteractable(!solver.IsActive());
    solveButton->SetInteractable(!solver.IsActive());
    stopButton->SetInteractable(solver.IsActive());
    // Offers the full range when the field is empty: a last level of 120 gives "1-120". Text
    // already there is kept.
    if (levels->Text().empty()) levels->SetText(fmt::format("1-{0}", solver.GetLastLevelIndex()));
}

void SolverView::OnClickSolve() {
    for (const auto& element : elements) element->Save();
    Prefs::Save();
    // Reads the sheet name before the job number is raised, so this run uses the number on screen:
    // with 4 shown, it runs as 4 and the tab then moves to 5.
    SolverManager::Instance().StartSolver({.sheetName = sheetNameHandler->GetSheetName(),
                                           .levels = levels->Text(),
                                           .randomMode = randomMode->IsOn(),
                                           .randomModeCount = static_cast<int>(randomModeCount->Value()),
                                           .advanceAfterWinning = advanceAfterWinning->IsOn(),
                                           .playCount = Strings::ToInt(playCountText->Text()).value_or(1),
                                           .allowedMoveMultiplier = allowedMoveMultiplier->Value()});
    SetJobNumber(JobNumber() + 1);
    // The sheet name follows one frame later, as ShowJobNumber puts off its update.
    sheetNameHandler->ShowJobNumber();
    // Asks the manager again, because a start can be refused or a run with no levels can be over
    // already.
    UpdateUI();
}

void SolverView::OnClickStop() {
    SolverManager::Instance().StopSolver();
    UpdateUI();
}

void PlayRecordView::OnCreated() {
    // Blanks are removed from the app's name, so "My Game" gives "MyGame:" and then the date.
    sheetName->SetText(Strings::Replace(device::AppInfo::kName, " ", "") + ":" + Clock::Now().Format("yyyy-MM-dd"));
}

void PlayRecordView::UpdateUI() {
    const bool isRecording = PlayRecordManager::Instance().IsActive();
    sheetName->SetInteractable(!isRecording);
    startButton->SetInteractable(!isRecording);
    stopButton->SetInteractable(isRecording);
}

void PlayRecordView::OnClickStartRecord() {
    PlayRecordManager::Instance().StartRecord(sheetName->Text());
    // If the start was refused for want of a handler, the manager is still inactive and the start
    // button stays usable.
    UpdateUI();
}

void PlayRecordView::OnClickStopRecord() {
    PlayRecordManager::Instance().StopRecord();
    // Unlocks the name and the start button, so another recording can begin at once.
    UpdateUI();
}
