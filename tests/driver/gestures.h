#pragma once

#include "driver/session.h"
#include "engine/input/input.h"

// A player's hand: input as the window would report it, with the frames it takes. Points are pixels from the lower
// left. All fail once the game has quit.
namespace drive {

void Press(Session& session, Vec2 point);
// From where the pointer is, in even steps.
void MoveTo(Session& session, Vec2 point, int frames = 10);
void Release(Session& session);
void Tap(Session& session, Vec2 point);
void Swipe(Session& session, Vec2 from, Vec2 to, int frames = 10);
void PressKey(Session& session, Key key);

// Minimises or restores the window.
void SetPaused(Session& session, bool isPaused);

}  // namespace drive
