#pragma once

#include "play/hud/play_hud.h"

namespace PopMode {

// The level's description stands above the board, the item buttons below it.
class InGameUiManager final : public PlayHud {
public:
    static constexpr float OUT_POSITION_Y = -15;

    void Init(int boardSize, GameUtility::MODE mode) override;
    Sequence SlidingOut() override;

private:
    void ShowTopic(const Data::Level& level, GameUtility::MODE mode) override;
};

}  // namespace PopMode
