#pragma once

#include "play/hud/play_hud.h"

// The classic mode's HUD: the level's category is on a plate, and the item buttons come in from the side.
class InGameUiManager final : public PlayHud {
private:
    void OnCreated() override;
    void ShowTopic(const Data::Level& level, GameUtility::MODE mode) override;
};
