/*
 * Shows a word on a plate that is resized to the text, and builds the tweens for its coming,
 * going, success and failure. AnimateHide shrinks the plate to nothing, and AnimateShow grows it
 * back to full scale.
 */
#include "play/marking/marking_word_indicator.h"

#include "ui/motion/tween_ext.h"

void MarkingWordIndicator::Show(std::string word, Color bgColor) {
    Show(std::move(word));
    background->SetColor(bgColor);
}

void MarkingWordIndicator::Show(std::string word) {
    SetActive(true);
    label->SetText(std::move(word));
    UpdateBackgroundWidth();
}

// The label must already hold the new text, since the width is measured from it. World units
// become sprite units, with 30 added at either end; the height stays.
void MarkingWordIndicator::UpdateBackgroundWidth() {
    background->SetDimensions(
        {label->RenderedWidth() * kSpriteUnitsPerWorldUnit + 2 * BG_PADDING, background->Dimensions().y});
}

Sequence MarkingWordIndicator::AnimateShow() {
    SetActive(true);
    return Sequence(*this)
        .Append(ScaleTo(1, 0.2f).SetEase(Ease::OutBack))
        .Join(SceneObjectTweenExt::TweenFadeIn(Object(), 0.2f, Ease::OutQuad));
}

// Hide waits for the end, as an inactive plate would not show the tween.
Sequence MarkingWordIndicator::AnimateHide() {
    return Sequence(*this)
        .Append(ScaleTo(0, 0.2f).SetEase(Ease::InBack))
        .Join(SceneObjectTweenExt::TweenFadeOut(Object(), 0.2f, Ease::OutQuad))
        .OnComplete([this] { Hide(); });
}

Sequence MarkingWordIndicator::AnimateMarkingSuccess(bool isReverse) {
    if (isReverse) label->SetText({Text().rbegin(), Text().rend()});
    return Sequence(*this).Append(ScaleTo(1.3f, 0.17f).Loops(2, LoopType::Yoyo));
}

Sequence MarkingWordIndicator::AnimateMarkingFail() {
    return Sequence(*this).Append(
        ShakePosition({.duration = 0.5f, .strength = {0.15f, 0.15f, 0}, .vibrato = 30, .randomness = 0}));
}
