/*
 * Keeps what the kinds of entry share: the word's data, the hint cursor, the fit to a row and the
 * effects on the whole-word label. Subclasses supply the widths and the label, and run this Init
 * before their own setup.
 */
#include "play/words/keyword_base.h"

#include "play/words/word_label.h"
#include "ui/motion/tween_ext.h"

void KeywordBase::Init(const Data::Keyword& data) {
    word = data;
    hiddenLetters.clear();
    isMarked = false;
    hintLetterIndex = 0;
    body->SetLocalScale(1);
}

void KeywordBase::Release() {
    KillTweensUnder(*this);
    KSRecycler::Release();
}

Point KeywordBase::GetHintPoint() {
    const int letter = hintLetterIndex++;
    // With three letters, the third call returns letter 2 and sets the cursor to kNoHintLeft.
    // Check IsRemainHint before each call.
    if (hintLetterIndex >= std::ssize(word.Letters())) hintLetterIndex = kNoHintLeft;
    return word.location.CellOf(letter);
}

Rect KeywordBase::GetRenderedBound() const {
    return Rect::Around({0, 0}, {GetRenderedWidth() * body->LocalScale().x + 1.6f, 0.9f});
}

// A natural width of 5 in a space of 4 gives 0.8; a narrower entry is never enlarged.
void KeywordBase::FitInto(float width) { body->SetLocalScale(width < NaturalWidth() ? width / NaturalWidth() : 1); }

void KeywordBase::StrikeThrough(Color markingColor, bool isImmediately) {
    WholeWord().StrikeThrough(markingColor, isImmediately);
}

// A keyword's label rises evenly, a hidden word's whole word with the usual ease.
Sequence KeywordBase::AnimateSuccessFadeOut() {
    return WholeWord().AnimateFadeOut(IsHidden() ? std::nullopt : std::optional(Ease::Linear));
}

Tween KeywordBase::AnimateSuccessCheckOnly() { return WholeWord().AnimateCheck(); }

Sequence KeywordBase::PopIn() {
    SetLocalScale(0);
    return Sequence(*this).Append(ScaleTo(1, 0.3f).SetEase(Ease::OutBack));
}
