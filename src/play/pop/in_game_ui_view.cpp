/*
 * Builds this mode's HUD: the common description layout first, then the hint and pinwheel buttons
 * side by side under its item root.
 */
#include "play/pop/in_game_ui_view.h"

namespace PopMode {

InGameUiManager& AddHud(SceneObject& screen, const HudActions& actions) {
    // Named, so that it lives until the function returns and spans the whole building.
    const Building building;
    auto& hud = screen.AddChild("hud").Add<InGameUiManager>();
    BuildDescriptionHud(hud, actions, kPopLayout, InGameUiManager::OUT_POSITION_Y);
    SceneObject& items = hud.itemRoot->Object();
    hud.hint = AddWideItemButton(items, {-1.8f, 0}, HintSpec(actions, InGameUiManager::OUT_POSITION_Y));
    hud.pinwheel = AddWideItemButton(items, {1.8f, 0}, PinwheelSpec(actions, -11));
    return hud;
}

}  // namespace PopMode
