#pragma once

#include "style/scenery.h"

namespace style {

// Scenery without falling snow, for behind a board: while the player thinks, nothing moves and nothing is drawn.
Scenery& AddCalmScenery(SceneObject& parent);

}  // namespace style
