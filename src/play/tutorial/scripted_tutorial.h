/*
 * Declares the walk through one TutorialScript. It holds the script and its position, while the
 * runner owns the widgets and the input state, and must outlive it. OnComplete has to be set
 * before OnEnterAction, as a phase may complete the script while it is being shown.
 */
#pragma once

#include "play/tutorial/tutorial_action.h"
#include "play/tutorial/tutorial_runner.h"

// Walks through a script's phases on a runner's widgets.
class ScriptedTutorial final : public ITutorialAction {
public:
    ScriptedTutorial(TutorialRunner& tutorialManager, TutorialScript script)
        : tutorialManager(tutorialManager), script(std::move(script)) {}

    void OnEnterAction() override { SetPhase(0); }
    void Cancel() override;
    void NextPhase() override { GoToPhase(phaseIdx + 1); }
    void GoToPhase(int idx) override;
    void SetPhase(int index) override;
    // `willPhaseIdx` is set from GoToPhase until SetPhase, that is, while the widgets hide. Admits
    // goes by this index too, so buttons can follow the coming phase early.
    int PhaseIndex() const override { return script.reportsComingPhase ? willPhaseIdx.value_or(phaseIdx) : phaseIdx; }
    const std::string& Name() const override { return script.name; }
    ITutorialAction& OnComplete(Action callback) override;

    // Moves what the phase shows to where its targets are now.
    void Rearrange();
    bool Admits(TutorialControl control) const;
    bool HoldsLevelClear() const { return script.holdsLevelClear; }
    void React(TutorialEvent event);

private:
    // Null past the last one.
    const TutorialPhase* PhaseAt(int index) const;
    // The callback is taken out before it runs, so a second call does nothing.
    void Complete() { CallIfSet(std::exchange(onCompleteCallback, {})); }

    TutorialRunner& tutorialManager;
    TutorialScript script;
    Action onCompleteCallback;
    std::optional<int> willPhaseIdx;
    int phaseIdx = 0;
    Sequence currentSequence;
    Scope life;
};
