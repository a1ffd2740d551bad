// The pieces that the popups' views share.
#pragma once

#include "screens/popups/game_popup.h"
#include "style/kit.h"
#include "ui/director/scene_member.h"

class CoinCounter;

// A dialog whose trims follow the theme. Unless told otherwise, its close button does what the back key does.
style::Dialog AddPopupDialog(GamePopup& popup, style::DialogSpec recipe);

// The popup's own counter, over that of the screen below. Coins fly to it in front of everything.
CoinCounter& AddPopupCoins(GamePopup& popup);

// A picture on a soft round ground, about 4 across.
SceneObject& AddIllustration(SceneObject& parent, std::string_view picture, Place at, Color ground = style::kCream);

// Centred running text, as wide as a dialog allows.
Label& AddMessage(SceneObject& parent, std::string text, float y);
