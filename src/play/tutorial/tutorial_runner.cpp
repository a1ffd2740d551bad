/*
 * Runs one level's tutorial on a shared set of widgets. Init picks the script from the schedule
 * and checks that it fits the level, and OnEnterAction then starts it. The game reports events and
 * asks whether presses and controls are admitted; both go to the current ScriptedTutorial, which
 * calls back to clear the widgets and set the input state. Hiding takes time, and `isClearing`
 * marks it: phase changes are refused and events are kept until it is over. Completion is
 * remembered in the preferences, cancellation is not.
 */
#include "play/tutorial/tutorial_runner.h"

#include <fmt/format.h>

#include "analytics/analytics_helper.h"
#include "engine/io/prefs.h"
#include "engine/loop/application.h"
#include "platform/diagnostics/debugger.h"
#include "platform/platform.h"
#include "play/tutorial/scripted_tutorial.h"
#include "ui/motion/tween_ext.h"

using GameUtility::MODE;

namespace {

constexpr float kDashBoundZ = -25;

bool Matches(int scheduled, int index) { return scheduled == ScheduledTutorial::kAny || scheduled == index; }

// Every listed word needs an entry whose cells are all on the board, and every listed cell must
// exist. Without a board or an entry lookup, a script that lists anything does not fit.
bool FitsLevel(const TutorialScript& script, const TutorialTargets& targets) {
    const auto hasCell = [&](Point cell) { return targets.letterBoard && targets.letterBoard->At(cell); };
    const auto hasWord = [&](const std::string& text) {
        const auto entry = targets.findEntry ? targets.findEntry(text) : std::nullopt;
        return entry && std::ranges::all_of(entry->word.Cells(), hasCell);
    };
    return std::ranges::all_of(script.words, hasWord) && std::ranges::all_of(script.cells, hasCell);
}

}  // namespace

// The constructor and destructor are defined here because the owning pointer needs the complete
// ScriptedTutorial.
TutorialRunner::TutorialRunner() = default;
TutorialRunner::~TutorialRunner() = default;

// Package 0, level 2 gives "Tutorial_0_2", or "Tutorial_Hard_0_2" in hard mode. Other modes share
// one key, so their tutorial counts as done for all their levels at once. The keys are stored on
// the device, and a changed format would bring finished tutorials back.
std::string TutorialRunner::DoneKey(const LevelRef& level) const {
    if (level.mode == MODE::DEFAULT) return fmt::format("Tutorial_{}_{}", level.packageIdx, level.levelIdx);
    if (level.mode == MODE::HARD_MODE) return fmt::format("Tutorial_Hard_{}_{}", level.packageIdx, level.levelIdx);
    return "Tutorial_Bonus";
}

// The first matching row wins, so a row for one level has to stand before a kAny row of the same
// mode.
std::optional<ScheduledTutorial> TutorialRunner::Scheduled(const LevelRef& level) const {
    for (const ScheduledTutorial& row : Schedule())
        if (row.mode == level.mode && Matches(row.packageIdx, level.packageIdx) &&
            Matches(row.levelIdx, level.levelIdx))
            return row;
    return std::nullopt;
}

bool TutorialRunner::IsTutorialLevel(const LevelRef& level) const {
    const auto row = Scheduled(level);
    return row && row->isAdmitted && !IsDoneTutorial(level);
}

bool TutorialRunner::IsDoneTutorial(const LevelRef& level) const { return Prefs::HasKey(DoneKey(level)); }

void TutorialRunner::Init(const LevelRef& newLevel, TutorialTargets newTargets) {
    // Comes first, so that a hiding sequence left from the last level cannot finish into the new
    // one.
    StopWidgets();
    windowSize = Display::Size();
    level = newLevel;
    targets = std::move(newTargets);
    inputState = INPUT_STATE::CHECK_AND_NEXT;
    pointer->Init();
    descriptor->Init();
    curtain->Init();
    button->Init();
    dashBound->SetActive(false);
    LoadTutorial();
    isTutorial = currentAction != nullptr;
    SetActive(isTutorial);
}

// Neither isAdmitted nor the done key is looked at here; that is IsTutorialLevel's part. When a
// check fails, currentAction stays null, and Init switches the runner off so the level is played
// without a tutorial.
void TutorialRunner::LoadTutorial() {
    currentAction.reset();
    const auto row = Scheduled(level);
    if (!Debugger::Assert(row.has_value(), "The level has no tutorial")) return;
    TutorialScript script = row->script();
    if (!Debugger::Assert(FitsLevel(script, targets), "The level lacks a word or cell of the tutorial " + script.name))
        return;
    currentAction = std::make_unique<ScriptedTutorial>(*this, std::move(script));
    currentAction->OnComplete([this, completed = row->completed] { Complete(completed); });
}

void TutorialRunner::OnEnterAction() {
    if (!isTutorial) return;
    AnalyticsHelper::LogEvent("TutorialStart", {currentAction->Name()});
    currentAction->OnEnterAction();
}

// Late, when the boards and the HUD have found their new places.
void TutorialRunner::OnLateFrame() {
    // The new size is stored even while the widgets hide, though nothing is moved then: the next
    // phase is laid out afresh anyway.
    const bool isResized = std::exchange(windowSize, Display::Size()) != Display::Size();
    if (isResized && isTutorial && !isClearing) currentAction->Rearrange();
}

// The tutorial is marked as over and saved before the event is raised, so that listeners already
// find it done.
void TutorialRunner::Complete(Event<>* completed) {
    AnalyticsHelper::LogEvent("TutorialEnd", {currentAction->Name()});
    isTutorial = false;
    Prefs::SetInt(DoneKey(level), 1);
    Prefs::Save();
    if (completed) completed->Raise();
}

// The done key is not written, so the tutorial can be offered again. The phase is logged before
// anything is torn down.
void TutorialRunner::Cancel() {
    if (!isTutorial) return;
    AnalyticsHelper::LogEvent("TutorialCancel", {currentAction->Name(), std::to_string(PhaseIndex())});
    currentAction->Cancel();
    StopWidgets();
    isTutorial = false;
    SetActive(false);
}

void TutorialRunner::StopWidgets() {
    KillTweensUnder(*this);
    isClearing = false;
    keptEvents.clear();
}

int TutorialRunner::PhaseIndex() const { return currentAction ? currentAction->PhaseIndex() : 0; }

// Under both CHECK states a press counts when its ray meets the dashed frame, so the frame also
// decides where input is taken.
bool TutorialRunner::IsCorrectInput(const Ray& ray) const {
    if (!isTutorial || InputState() == INPUT_STATE::FREE) return true;
    return InputState() != INPUT_STATE::LOCK && dashBound->IntersectRay(ray);
}

bool TutorialRunner::AdmitsPress(const Ray& ray) {
    // Before the terms are agreed, the press is meant for the consent window.
    if (isTutorial && !isClearing && Platform::IsTOSAgreed()) pointer->Hide();
    return IsCorrectInput(ray);
}

bool TutorialRunner::Admits(TutorialControl control) const { return !isTutorial || currentAction->Admits(control); }

bool TutorialRunner::HoldsLevelClear() const { return isTutorial && currentAction->HoldsLevelClear(); }

// An event that comes while the widgets hide belongs to the next phase. If LetterLanded arrives
// while the opener's phase is hiding, it is kept, and then takes the locked phase after it
// onwards.
void TutorialRunner::Report(TutorialEvent event) {
    if (!isTutorial) return;
    if (isClearing)
        keptEvents.push_back(event);
    else
        currentAction->React(event);
}

void TutorialRunner::NextPhase() {
    // A request during hiding is dropped, so a double tap cannot skip a phase.
    if (isTutorial && !isClearing) currentAction->NextPhase();
}

void TutorialRunner::GoToPhase(int phase) {
    if (isTutorial && !isClearing) currentAction->GoToPhase(phase);
}

// A second call while hiding returns at once, and its `onComplete` is not run.
void TutorialRunner::Clear(Action onComplete) {
    if (std::exchange(isClearing, true)) return;
    Sequence(*this)
        .Append(descriptor->Hide())
        .Join(curtain->Hide())
        .Join(pointer->Hide())
        .Join(dashBound->Hide())
        .Join(button->Hide())
        .OnComplete([this, onComplete] {
            // Lowered first, so that the callback and the kept events act at once. The callback
            // sets the new phase before the events reach it. The list is emptied before the loop,
            // as an event that starts another clearing makes Report keep the rest again, in order.
            isClearing = false;
            CallIfSet(onComplete);
            for (const TutorialEvent event : std::exchange(keptEvents, {})) Report(event);
        });
}

void TutorialRunner::ShowDashBoundWhite(Rect bound, Vec2 position, float degreeZ) {
    dashBound->SetWhiteDot();
    ShowDashBoundInternal(bound, position, degreeZ);
}

void TutorialRunner::ShowDashBoundGreen(Rect bound, Vec2 position, float degreeZ) {
    dashBound->SetGreenDot();
    ShowDashBoundInternal(bound, position, degreeZ);
}

void TutorialRunner::ShowDashBoundInternal(Rect bound, Vec2 position, float degreeZ) {
    dashBound->Show();
    dashBound->AnimateTex();
    PlaceDashBound(bound, position, degreeZ);
}

// The frame takes its size, while its parent is moved and turned, so a diagonal word gets a
// slanted frame.
void TutorialRunner::PlaceDashBound(Rect bound, Vec2 position, float degreeZ) {
    dashBound->SetRect(bound);
    SceneObject& pivot = *dashBound->Parent();
    pivot.SetPosition(position);
    pivot.SetLocalZ(kDashBoundZ);
    pivot.SetRotation(degreeZ);
}
