#pragma once

#include "engine/scene/camera.h"
#include "play/board/drag_tracker.h"
#include "play/session/play_gate.h"

// Base of every mode's controller: takes the pointer over the board and hands on straight selections.
class BoardGame : public Component {
public:
    // The play screen's handler calls these four.
    virtual void RegisterEvent();
    void UnRegisterEvent() { registered.Clear(); }
    // With the screen's parameter, which may be anything.
    virtual void OnEnterScreen(const Param& param) = 0;
    virtual void EndGame() = 0;

    // What a player sees, for the solver.
    virtual LetterGrid& Grid() const = 0;
    virtual std::vector<Data::Keyword> UnfoundWords() const = 0;
    bool TakesBoardInput() const { return gate.TakesBoardInput(); }
    bool AwaitsClear() const { return gate.AwaitsClear(); }
    // A tutorial may keep presses and drags to a part of the board.
    virtual bool IsCorrectInput(const Ray&) const { return true; }

protected:
    BoardGame();

    virtual void OnEscape() = 0;
    // Also one that hits nothing, or that a tutorial refuses.
    virtual void OnAnyPress(const Ray&) {}
    // True for a press that means something else than a drag: the choice of a letter, the turn of an area.
    virtual bool TakePress(const Ray&) { return false; }
    virtual void StartMarking(const Selection& selection) = 0;
    virtual void DragMarking(const Selection& selection) = 0;
    virtual void JudgeMarking(const Selection& selection) = 0;
    // Takes away what shows a drag that was neither a find nor a miss.
    virtual void DropMarking() = 0;

    // Ends a running drag without judging it.
    void DropDrag();
    // Nothing while no drag runs.
    std::optional<Selection> HeldSelection() const { return drag ? drag->Held() : std::nullopt; }

    PlayGate gate;
    // They end with UnRegisterEvent.
    Subscriptions registered;
    bool hasDragSound = true;

private:
    void OnPress(Vec2 position);
    void OnDragMove(Vec2 position);
    void OnRelease();
    Ray RayThrough(Vec2 position) const { return Camera::Of(*this)->RayThrough(position); }
    void PlayDragSound() const;

    std::optional<DragTracker> drag;
};
