/*
 * Runs the book button: its glow and wobble when the gauge is full, and the flight of letter
 * copies into it. A count of words in flight keeps the book open until the last one has landed.
 * The flights, shakes and glows share the animations scope, while the wobble is also held in a
 * handle of its own so that it can be stopped alone.
 */
#include "play/hud/word_book.h"

#include "play/effects/flying_letters.h"

namespace {

constexpr float kJellyScale = 0.8f;
constexpr float kLetterInterval = 0.1f;

}  // namespace

void WordBook::Init() {
    animations.Renew();
    // Renewing the scope drops the completions that count words down, so the count is cleared by
    // hand; otherwise the book would not close after the next word.
    wordsInFlight = 0;
    // A looping wobble is not in the scope and has to be killed separately.
    ResetHiddenWordBookJellyAnimation(false);
    hiddenWordGlow->SetActive(false);
    SetOpen(false);
}

void WordBook::CheckHiddenWordGauge() {
    const bool isFull = IsGaugeFull();
    hiddenWordNoticeIcon->SetActive(isFull);
    if (isFull)
        AnimateHiddenWordBookJelly(false);
    else
        hiddenWordGlow->SetActive(false);
}

Sequence WordBook::AnimateGlowOnHiddenWordBook() {
    hiddenWordNoticeIcon->SetActive(IsGaugeFull());
    return Glow();
}

Sequence WordBook::Glow() {
    hiddenWordGlow->SetActive(true);
    hiddenWordGlow->SetAlpha(0);
    hiddenWordGlow->SetLocalScale(1);
    // Four yoyo passes of 1 s go out and back twice. The even number brings the glow back to scale
    // 1 and alpha 0 before it is hidden.
    return Sequence(animations)
        .Append(hiddenWordGlow->ScaleTo({1.2f, 1.2f, 0.8f}, 1))
        .Join(hiddenWordGlow->FadeTo(0.7f, 0.8f))
        .Loops(4, LoopType::Yoyo)
        .OnComplete([this] { hiddenWordGlow->SetActive(false); });
}

void WordBook::AnimateHiddenWordBookJelly(bool isLoop) {
    if (!IsActiveSelf()) return;
    ResetHiddenWordBookJellyAnimation(false);
    hiddenWordGlow->SetActive(false);
    const Tween squeeze = ScaleTo({kJellyScale, kJellyScale, 1}, 0.8f);
    // Placed at the start of the glow's sequence, the squeeze shares its four passes and so ends
    // at full size. The looping form has no glow and lasts until it is reset.
    hiddenWordBookJellyAni = isLoop ? squeeze.Loops(Tween::kForever, LoopType::Yoyo) : Glow().Insert(0, squeeze);
}

void WordBook::ResetHiddenWordBookJellyAnimation(bool isAnimate) {
    // A killed wobble does not reach the completion that hides its glow, so that is done here. A
    // glow started without a wobble is left to finish.
    if (hiddenWordBookJellyAni.IsAlive()) hiddenWordGlow->SetActive(false);
    hiddenWordBookJellyAni.Kill();
    if (isAnimate)
        hiddenWordBookJellyAni = ScaleTo(1, 0.2f);
    else
        SetLocalScale(1);
}

void WordBook::Collect(Tiles letters, Flight flight) {
    // The tiles come by value, so turning them round does not disturb the caller's order.
    if (flight.isReverse) std::ranges::reverse(letters);
    ++wordsInFlight;
    SetOpen(true);

    const Vec3 book = extraWordBookOpened->Position();
    const Sequence sequence(animations);
    // Letters follow each other by 0.1 s: in a word of five the offsets run from 0 to 0.4, on top
    // of the flight's delay.
    for (int i = 0; const auto& letter : letters) {
        auto& copy = CollectExWordLetterEffect::Create(*letter, *letter->Parent());
        sequence.Insert(flight.delay, copy.Play(book + Vec3(2, 0, 0), book, kLetterInterval * i++,
                                                PlayExWordBookShake(), flight.endScale));
    }
    sequence.OnComplete([this, onComplete = flight.onComplete] {
        // With two words in flight, the first to land leaves a count of 1 and the book open; the
        // second closes it.
        if (--wordsInFlight == 0) SetOpen(false);
        if (onComplete) onComplete();
    });
}

Sequence WordBook::PlayExWordBookShake() {
    constexpr char id[] = "ExWordBookShakeAni";
    const Shake nudge{.duration = 0.12f, .strength = {-0.1f, 0, 0}, .vibrato = 20, .randomness = 0};
    Tweens::Complete(id);
    return Sequence(animations).Id(id).Append(extraWordBookOpened->ShakePosition(nudge));
}

void WordBook::SetOpen(bool isOpen) {
    extraWordBookClosed->SetActive(!isOpen);
    extraWordBookOpened->SetActive(isOpen);
    // Shakes that overlap leave it a little off its place.
    extraWordBookOpened->SetLocalPosition(extraWordBookClosed->LocalPosition());
}
