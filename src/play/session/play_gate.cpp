/*
 * Keeps a level's stage and counts its running animations.
 */
#include "play/session/play_gate.h"

#include <utility>

void PlayGate::Start() {
    End();
    stage = Stage::Playing;
}

void PlayGate::End() {
    stage = Stage::Ended;
    animateRefCount = 0;
    level.Renew();
}

Action PlayGate::BeginAnimation() {
    ++animateRefCount;
    // Copies of the action share hasEnded, so together they lower the count once.
    return WhileAlive(level, [this, hasEnded = std::make_shared<bool>(false)] {
        if (!std::exchange(*hasEnded, true)) --animateRefCount;
    });
}
