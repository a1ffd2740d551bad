#pragma once

#include "play/hud/play_hud.h"

namespace ProMode {

// The level's description and the extra-word book stand above the board; the hint, the wand and the pinwheel at the
// bottom, the last two locked until their tutorials.
class InGameUiManager final : public PlayHud {
public:
    static constexpr float OUT_POSITION_Y = -11;

    void Init(int boardSize, GameUtility::MODE mode) override;
    Sequence SlidingOut() override;

    void UpdateWandIcon();
    void UpdatePinwheelIcon();

    void ProcessMarkingExtraWord(const Tiles& letters, bool isReverse) override;
    void CheckExtraWordsGauge();
    // Takes one gauge's worth of words, and flies their reward from the book.
    void GainExtraWordsReward();

    Handle<ItemButton> wand;
    Handle<Label> exWordsCountLabel;

private:
    void ShowTopic(const Data::Level& level, GameUtility::MODE mode) override;
    void ShowExtraWordsCount();
};

}  // namespace ProMode
