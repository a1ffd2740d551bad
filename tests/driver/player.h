#pragma once

#include "data/levels/level_ref.h"
#include "driver/session.h"

// A patient player, who uses only taps, drags and the back key, follows tutorials, and sends away whatever popup or ad
// is in the way. Each of these fails at a dead end.
namespace drive {

// Whether the game must lead to a level by itself, or the player leaves other levels and looks for it in the lists.
enum class Route { Led, Sought };

void GoToMainScreen(Session& session);
void PlayLevel(Session& session, const LevelRef& level, Route route);
// All three, from the main screen.
void PlayTodaysMissions(Session& session);

}  // namespace drive
