#pragma once

#include "engine/draw/label.h"
#include "engine/draw/sprite.h"

// The plate above the board that spells the letters being dragged.
class MarkingWordIndicator final : public Component {
public:
    // In sprite units.
    static constexpr float BG_PADDING = 30;

    void Show(std::string word, Color bgColor);
    void Show(std::string word);
    void Hide() { SetActive(false); }

    const std::string& Text() const { return label->Text(); }
    Color GetColor() const { return background->GetColor(); }

    // None of these ends an earlier one.
    Sequence AnimateShow();
    Sequence AnimateHide();
    // A reversed find is turned round first, to read as the list has it.
    Sequence AnimateMarkingSuccess(bool isReverse);
    Sequence AnimateMarkingFail();

    Handle<Label> label;
    Handle<Sprite> background;

private:
    void UpdateBackgroundWidth();
};
