/*
 * Moves a script from phase to phase in response to events. A change of phase first hides the
 * widgets through the runner, and SetPhase then sets the input state and shows the new phase. An
 * index without a phase completes the tutorial. Callbacks that come later are tied to `life`, so
 * they lapse when it is renewed.
 */
#include "play/tutorial/scripted_tutorial.h"

#include "play/tutorial/tutorial_stage.h"

const TutorialPhase* ScriptedTutorial::PhaseAt(int index) const {
    return index >= 0 && index < std::ssize(script.phases) ? &script.phases[index] : nullptr;
}

ITutorialAction& ScriptedTutorial::OnComplete(Action callback) {
    onCompleteCallback = std::move(callback);
    return *this;
}

// The scope is renewed first, so that a pending phase change or completion is void before the
// sequence is run to its end.
void ScriptedTutorial::Cancel() {
    life.Renew();
    currentSequence.Complete();
}

void ScriptedTutorial::GoToPhase(int idx) {
    willPhaseIdx = idx;
    // A button that is still to come would otherwise appear after the widgets have gone.
    currentSequence.Kill();
    tutorialManager.Clear(WhileAlive(life, [this, idx] { SetPhase(idx); }));
}

void ScriptedTutorial::SetPhase(int index) {
    willPhaseIdx.reset();
    phaseIdx = index;
    const TutorialPhase* phase = PhaseAt(index);
    if (!phase) return Complete();

    if (phase->input) tutorialManager.SetInputState(*phase->input);
    TutorialStage stage(tutorialManager, WhileAlive(life, [this] { Complete(); }));
    if (phase->show) phase->show(stage);
    currentSequence = stage.Telling();
}

void ScriptedTutorial::Rearrange() {
    const TutorialPhase* phase = PhaseAt(phaseIdx);
    if (!phase || !phase->show) return;
    TutorialStage stage = TutorialStage::Rearranging(tutorialManager);
    phase->show(stage);
}

// A phase's own list replaces the script's, even when it is empty; the two are not merged.
bool ScriptedTutorial::Admits(TutorialControl control) const {
    const TutorialPhase* phase = PhaseAt(PhaseIndex());
    return std::ranges::count(phase && phase->admits ? *phase->admits : script.admits, control) > 0;
}

// The input state is looked at before the phase's reactions, so under CHECK_AND_NEXT a found word
// leads on without being listed. Under CHECK_ONLY a hidden word just clears the widgets, and the
// phase waits for its next event.
void ScriptedTutorial::React(TutorialEvent event) {
    const INPUT_STATE input = tutorialManager.InputState();
    const bool isHiddenWord = event == TutorialEvent::HiddenWordFound;
    if (input == INPUT_STATE::CHECK_AND_NEXT && (isHiddenWord || event == TutorialEvent::KeywordFound))
        return NextPhase();
    // Another word within the frame leaves it up: without it the hidden word could never be dragged.
    if (input == INPUT_STATE::CHECK_ONLY && isHiddenWord) return tutorialManager.Clear();

    const TutorialPhase* phase = PhaseAt(phaseIdx);
    if (!phase) return;
    const auto reaction = std::ranges::find(phase->reactions, event, &TutorialReaction::to);
    if (reaction == phase->reactions.end()) return;
    if (reaction->onlyLocks) return tutorialManager.SetInputState(INPUT_STATE::LOCK);
    GoToPhase(reaction->phase.value_or(phaseIdx + 1));
}
