#pragma once

#include "play/hud/play_hud.h"

namespace SmartMode {

// Laid out like the classic mode's HUD. In the data set "C" a normal level's plate tells its description.
class InGameUiManager final : public PlayHud {
private:
    void ShowTopic(const Data::Level& level, GameUtility::MODE mode) override;
};

}  // namespace SmartMode
