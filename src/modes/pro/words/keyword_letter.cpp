/*
 * Runs one tile's life: invisible after Init, popped in at the start, then turned over to its
 * letter. A find and a hint go through the same turn and differ in colours. One scope holds the
 * tile's animation, so a new turn replaces whatever is running.
 */
#include "modes/pro/words/keyword_letter.h"

#include "data/visual_config.h"
#include "ui/motion/tween_ext.h"

namespace ProMode {
namespace {

constexpr Color kHintedInk{0.0078f, 0.2352f, 0.3396f, 1};

}  // namespace

void KeywordLetterBase::Init(char letter, float scale) {
    // A space counts as open from the start, so hints and the start animation pass it by.
    isOpen = letter == ' ';
    body->SetActive(!isOpen);
    body->SetLocalScale({scale, scale, 1});
    collider->size = Vec2(VisualConfig::Instance().promodeKeywordLetterGap * scale);
    collider->SetEnabled(false);
    label->SetText({letter});
    answerRootTr->SetActive(false);
    blank->SetActive(true);
    blank->SetColor(Color::White().WithAlpha(0));
    blank->SetLocalScale({0, 0, 1});
}

void KeywordLetterBase::Release() {
    animation.Renew();
    KSRecycler::Release();
}

Sequence KeywordLetterBase::PlayStartAnimation() {
    if (isOpen) return {};
    return Sequence(animation)
        .Append(blank->FadeTo(1, kTurnSeconds))
        .Join(blank->ScaleTo(1, kTurnSeconds).SetEase(Ease::OutBack));
}

Sequence KeywordLetterBase::AnimateOpenLetter(Color markingColor) {
    return Open(markingColor, VisualConfig::Instance().promodeKeywordColor);
}

Sequence KeywordLetterBase::AnimateOpenByHintItem() { return Open(Color::White(), kHintedInk); }

Sequence KeywordLetterBase::Open(Color fillColor, Color labelColor) {
    animation.Renew();
    // Set before the animation, so a second hint in the same moment goes to the next tile.
    isOpen = true;
    // Runs half-way, when the blank has shrunk to nothing. The colours are copied, as Open has
    // returned by then; they start at alpha 0 in their final hue, so just the opacity changes.
    const auto turnOver = [=, this] {
        blank->SetActive(false);
        fill->SetColor(fillColor.WithAlpha(0));
        label->SetColor(labelColor.WithAlpha(0));
        answerRootTr->SetLocalScale({0, 0, 1});
        answerRootTr->SetActive(true);
    };
    return Sequence(animation)
        .Id(TweenId("OpenLetter_", *this))
        .Append(blank->FadeTo(0, kTurnSeconds))
        .Join(blank->ScaleTo(0, kTurnSeconds).SetEase(Ease::InBack))
        .Call(turnOver)
        .Append(fill->ColorTo(fillColor, kTurnSeconds))
        .Join(label->ColorTo(labelColor, kTurnSeconds))
        .Join(answerRootTr->ScaleTo(1, kTurnSeconds).SetEase(Ease::OutBack));
}

}  // namespace ProMode
