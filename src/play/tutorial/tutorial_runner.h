#pragma once

#include <memory>

#include "data/levels/level_ref.h"
#include "play/tutorial/tutorial_targets.h"
#include "play/tutorial/widgets/dash_bound.h"
#include "play/tutorial/widgets/tutorial_button.h"
#include "play/tutorial/widgets/tutorial_curtain.h"
#include "play/tutorial/widgets/tutorial_descriptor.h"
#include "play/tutorial/widgets/tutorial_pointer.h"

class ScriptedTutorial;

// Which level teaches what.
struct ScheduledTutorial {
    static constexpr int kAny = -1;

    GameUtility::MODE mode;
    int packageIdx, levelIdx;
    std::function<TutorialScript()> script;
    // Raised when it is complete.
    Event<>* completed = nullptr;
    // One that is not admitted never makes its level a tutorial level.
    bool isAdmitted = true;
};
using TutorialSchedule = std::vector<ScheduledTutorial>;

// Base of every mode's TutorialManager: runs the level's tutorial, gates input meanwhile and remembers that it is done.
// A game only reports what happens and asks what is allowed; all of that is safe when no tutorial runs.
//
//     if (tutorials.IsTutorialLevel(level)) {
//         startAnimation.Complete(Callbacks::Run);
//         tutorials.Init(level, TargetsOn(letterBoard, keywordBoard, hud));
//         tutorials.OnEnterAction();
//     } else {
//         tutorials.SetActive(false);
//     }
class TutorialRunner : public Component {
public:
    using INPUT_STATE = ::INPUT_STATE;

    ~TutorialRunner() override;

    // It has a tutorial, and that is not done.
    bool IsTutorialLevel(const LevelRef& level) const;
    bool IsDoneTutorial(const LevelRef& level) const;

    // A tutorial that does not fit its level is skipped after an assert, and stays undone.
    void Init(const LevelRef& level, TutorialTargets targets);
    void OnEnterAction();
    // Stops it without marking it done.
    void Cancel();

    bool IsTutorial() const { return isTutorial; }
    int PhaseIndex() const;
    INPUT_STATE InputState() const { return isClearing ? INPUT_STATE::LOCK : inputState; }
    void SetInputState(INPUT_STATE state) { inputState = state; }

    // The gate for a drag on the board, and for a press, which also sends the hand away.
    bool IsCorrectInput(const Ray& ray) const;
    bool AdmitsPress(const Ray& ray);
    bool Admits(TutorialControl control) const;
    bool HoldsLevelClear() const;
    // What happens while the widgets fade is kept for the coming phase.
    void Report(TutorialEvent event);

    // These are ignored while the widgets fade.
    void NextPhase();
    void GoToPhase(int phase);
    void OnClickNext() { NextPhase(); }
    // Fades every widget out, with the board locked.
    void Clear(Action onComplete = {});

    // The bound is in the space of a pivot that stands at `position`, turned by `degreeZ`.
    void ShowDashBoundWhite(Rect bound, Vec2 position, float degreeZ = 0);
    void ShowDashBoundGreen(Rect bound, Vec2 position, float degreeZ = 0);
    void PlaceDashBound(Rect bound, Vec2 position, float degreeZ);

    const LevelRef& Level() const { return level; }
    const TutorialTargets& Targets() const { return targets; }

    Handle<TutorialPointer> pointer;
    Handle<TutorialDescriptor> descriptor;
    Handle<TutorialCurtain> curtain;
    Handle<TutorialButton> button;
    Handle<DashBound> dashBound;

protected:
    TutorialRunner();

    virtual TutorialSchedule Schedule() const = 0;
    // The preference whose presence says that the level's tutorial is done.
    virtual std::string DoneKey(const LevelRef& level) const;

private:
    std::optional<ScheduledTutorial> Scheduled(const LevelRef& level) const;
    void OnLateFrame() override;
    void LoadTutorial();
    void Complete(Event<>* completed);
    void StopWidgets();
    void ShowDashBoundInternal(Rect bound, Vec2 position, float degreeZ);

    LevelRef level;
    TutorialTargets targets;
    std::unique_ptr<ScriptedTutorial> currentAction;
    bool isTutorial = false;
    INPUT_STATE inputState = INPUT_STATE::CHECK_AND_NEXT;
    bool isClearing = false;
    std::vector<TutorialEvent> keptEvents;
    // The window that the widgets have been placed for.
    Vec2 windowSize;
};
