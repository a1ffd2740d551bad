#pragma once

#include "engine/base/guard.h"
#include "engine/base/handle.h"

// How far a level has come and what it is waiting for: decides which input is taken.
class PlayGate {
public:
    enum class Stage { Ended, Playing, LastWordFound, Clearing };

    // Both forget the running animations, whose callbacks then do nothing.
    void Start();
    void End();
    void Advance(Stage next) { stage = next; }

    bool IsLevelRunning() const { return stage == Stage::Playing || stage == Stage::LastWordFound; }
    bool TakesBoardInput() const { return stage == Stage::Playing; }
    bool TakesButtons() const { return IsLevelRunning() && !IsAnimateProcess(); }
    bool IsClearProcess() const { return stage == Stage::Clearing; }
    bool IsAnimateProcess() const { return animateRefCount > 0; }
    // The last word is found and nothing animates any more: the clear begins in the coming frame, unless a tutorial
    // holds it.
    bool AwaitsClear() const { return stage == Stage::LastWordFound && !IsAnimateProcess(); }

    // Buttons rest and the clear waits until every animation has called what this returns.
    [[nodiscard]] Action BeginAnimation();

    // Owns all that must not outlast the level: flights, delayed calls, waits.
    Owner LevelOwner() const { return level; }

private:
    Stage stage = Stage::Ended;
    int animateRefCount = 0;
    Scope level;
};
