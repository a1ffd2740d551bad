/*
 * Creates the HUD object and lets the shared category builder furnish it.
 */
#include "play/classic/in_game_ui_view.h"

InGameUiManager& AddClassicHud(SceneObject& screen, const HudActions& actions) {
    const Building building;
    auto& hud = screen.AddChild("hud").Add<InGameUiManager>();
    BuildCategoryHud(hud, actions);
    return hud;
}
