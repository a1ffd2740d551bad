/*
 * Declares the components behind two cheat pad tabs, and the one that composes the sheet name for
 * the first of them. Their handles are public because the builder functions create the form's rows
 * and then fill the handles in. The solver view reaches the name through its handler, and both
 * hold the same label and operator elements.
 */
#pragma once

#include "devtools/cheatpad/cheat_pad_elements.h"

// Composes the solver's sheet name: "20260310#4&label@operator".
class SheetNameHandler final : public Component {
public:
    // For the parts that need no treatment of their own. The job number has a separate handler.
    void OnEndEdit() { UpdateSheetName(); }
    void OnEndEditJobNumber();
    void ShowJobNumber();
    // The label's text is the name itself. No second copy is kept that could differ from what is
    // on screen.
    const std::string& GetSheetName() const { return sheetName->Text(); }

    Handle<TextField> date, jobNumber;
    Handle<CheatPad::CheatPadInputField> customLabel, operatorName;
    Handle<Label> sheetName;

private:
    void OnCreated() override;
    // The job number is shown anew at each activation, not just once at creation.
    void OnActivated() override { ShowJobNumber(); }
    void UpdateSheetName();
};

// The cheat pad's "Solver" tab.
class SolverView final : public KSRecycler {
public:
    static constexpr char JobNumberKey[] = "SolverJobNumber";
    static int JobNumber();
    static void SetJobNumber(int number);

    void OnClickSolve();
    void OnClickStop();
    static void OnChangedTimeScale(float value);

    Handle<SheetNameHandler> sheetNameHandler;
    Handle<CheatPad::CheatPadInputField> customLabel, operatorName, levels, playCountText;
    Handle<CheatPad::CheatPadToggle> randomMode, advanceAfterWinning;
    Handle<CheatPad::CheatPadSliderField> randomModeCount, allowedMoveMultiplier;
    Handle<style::Button> solveButton, stopButton;

private:
    void OnCreated() override;
    void OnActivated() override { UpdateUI(); }
    void OnFrame() override;
    void UpdateUI();

    std::vector<Handle<CheatPad::CheatPadElement>> elements;
};

// The cheat pad's "PlayRecord" tab.
class PlayRecordView final : public KSRecycler {
public:
    void OnClickStartRecord();
    void OnClickStopRecord();

    Handle<CheatPad::CheatPadInputField> sheetName;
    Handle<style::Button> startButton, stopButton;

private:
    void OnCreated() override;
    void OnActivated() override { UpdateUI(); }
    void UpdateUI();
};

// "SolverView" and "PlayRecordView".
void RegisterSolverTemplates();
