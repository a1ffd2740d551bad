#pragma once

#include "play/board/play_layout.h"
#include "play/hud/play_hud.h"

// The pieces of a HUD, and the two ways in which they are put together.

struct HudActions {
    Action onPause, onStore, onBook, onHint, onPinwheel;
    // Whether the book has a reward waiting.
    std::function<bool()> isGaugeFull;
};

// Its controls are named "pause" and "store".
TopBar& AddPlayTopBar(SceneObject& parent, Action onPause, Action onStore);
// It hangs from the window's top.
CategoryPlate& AddCategoryPlate(SceneObject& parent);

struct ItemButtonSpec {
    // Names the control, and with "icon_" in front its picture: "hint", "pinwheel" or "wand".
    std::string name;
    // Empty where only coins pay.
    std::string itemId;
    int price = 0;
    style::Hue hue = style::Hue::Orange;
    Action onClick;
    // How far it slides when it is spent.
    float spentAt = -11;
};
// At the usual prices.
ItemButtonSpec HintSpec(const HudActions& actions, float spentAt);
ItemButtonSpec PinwheelSpec(const HudActions& actions, float spentAt);

// A plate 3.1 units wide that leaves downward.
ItemButton& AddWideItemButton(SceneObject& parent, Place at, ItemButtonSpec recipe);

// Both build the scenery too, and expect the HUD's object at the centre of the screen. The book is named "book".

// A description above the board, and an empty `itemRoot` below it that leaves for that height.
void BuildDescriptionHud(PlayHud& hud, const HudActions& actions, const PlayLayout& layout, float itemsOutY);
// A category plate, and round hint and pinwheel buttons opposite the book.
void BuildCategoryHud(PlayHud& hud, const HudActions& actions);
