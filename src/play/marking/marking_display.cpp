/*
 * Leads a drag from press to outcome: the line on the board, the indicator with the word, and the
 * description that the indicator may replace. The swaps and verdicts carry one shared id, and each
 * new step first completes what runs under it, so a quick player does not leave two of them
 * pulling at the same objects. The description's entrance has its own scope because it is cut off
 * rather than completed.
 */
#include "play/marking/marking_display.h"

#include "play/effects/feedback_effects.h"

namespace {

constexpr char kMarkingId[] = "IGUM_Marking";
constexpr float kSwapSeconds = 0.2f;

}  // namespace

void MarkingDisplay::Init(int boardSize) {
    FinishAnimations();
    lines->RemoveAllMarkedLine();
    lines->Init(boardSize);
    markingWordIndicator->SetLocalScale(0);
    markingWordIndicator->Hide();
}

void MarkingDisplay::StartMarking(Letter& start, Color markingColor, Color feedbackColor) {
    FinishAnimations();
    lines->StartMarking(start, markingColor);
    markingWordIndicator->Show(start.Text(), feedbackColor);
    // The id is attached last on purpose: ShrinkDescription calls FinishAnimations, which would
    // complete this very sequence if it already bore the id.
    if (IsDescriptionShown())
        Sequence(*this).Append(ShrinkDescription()).Join(markingWordIndicator->AnimateShow()).Id(kMarkingId);
    else
        markingWordIndicator->AnimateShow().Complete();
}

void MarkingDisplay::DragMarking(const Letter& end, DIRECTION direction, std::string markingText) {
    lines->DragMarking(end, direction);
    markingWordIndicator->Show(std::move(markingText));
}

void MarkingDisplay::ProcessMarkingSuccess(const Tiles& letters, bool isShowPraise, bool isReverse) {
    for (const auto& letter : letters) letter->StopHintAnimation(false);
    lines->BackupCurrentMarkedLine(letters, isReverse);
    Conclude(markingWordIndicator->AnimateMarkingSuccess(isReverse));
    // With a description, the space is needed for its return, so praise and the floating word are
    // left out.
    if (IsDescriptionShown()) return;

    if (isShowPraise) PraiseEffect::Create(Object()).Play();
    MarkingSuccessFeedbackEffect::Create(GetMarkingWord(), markingWordIndicator->GetColor(), Object()).Play();
}

void MarkingDisplay::ProcessMarkingFail() {
    lines->EraseCurrentMarkedLine();
    Conclude(markingWordIndicator->AnimateMarkingFail());
}

void MarkingDisplay::DropMarking() {
    lines->EraseCurrentMarkedLine();
    // An empty verdict adds nothing to wait for, but a shown description still comes back. Without
    // one, the indicator is hidden directly below.
    Conclude({});
    if (!IsDescriptionShown()) markingWordIndicator->Hide();
}

// Plays the verdict and then, where there is a description, swaps it back in 0.05 s later. The
// swap made at the press is completed first, so a short drag does not overlap its own ending.
void MarkingDisplay::Conclude(Tween verdict) {
    FinishAnimations();
    const Sequence sequence = Sequence(*this).Id(kMarkingId).Append(verdict);
    if (IsDescriptionShown())
        sequence.Wait(0.05f).Append(markingWordIndicator->AnimateHide()).Join(RestoreDescription());
}

void MarkingDisplay::FinishAnimations() {
    // The entrance stops at the scale it has reached, and ShrinkDescription carries on from there;
    // completing it would make the text jump to full size first.
    entrance.Renew();
    Tweens::Complete(kMarkingId);
}

void MarkingDisplay::ShowDescription(std::string text) {
    description->SetActive(true);
    description->SetText(std::move(text));
}

Sequence MarkingDisplay::PopDescriptionIn() {
    // Only x and y start from zero; the opacity is whatever the last swap left, and
    // RestoreDescription brings it to 1.
    description->SetLocalScale({0, 0, 1});
    return Sequence(entrance).Append(RestoreDescription());
}

Sequence MarkingDisplay::RestoreDescription() {
    return Sequence(*this)
        .Append(description->ScaleTo(1, kSwapSeconds).SetEase(Ease::OutBack))
        .Join(description->FadeTo(1, kSwapSeconds));
}

Sequence MarkingDisplay::ShrinkDescription() {
    // Needed for callers other than StartMarking, which has already finished the running
    // animations.
    FinishAnimations();
    return Sequence(*this)
        .Append(description->ScaleTo(0, kSwapSeconds).SetEase(Ease::InBack))
        .Join(description->FadeTo(0, kSwapSeconds));
}
