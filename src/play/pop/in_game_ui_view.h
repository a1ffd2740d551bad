#pragma once

#include "play/hud/hud_view.h"
#include "play/pop/in_game_ui_manager.h"

namespace PopMode {

// With the scenery. It goes with `AddBoard<LetterBoard>(screen, kPopLayout)`.
InGameUiManager& AddHud(SceneObject& screen, const HudActions& actions);

}  // namespace PopMode
