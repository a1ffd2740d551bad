#pragma once

#include "play/classic/in_game_ui_manager.h"
#include "play/hud/hud_view.h"

// With the scenery. It goes with `AddBoard<LetterBoard>(screen, kClassicLayout)`.
InGameUiManager& AddClassicHud(SceneObject& screen, const HudActions& actions);
