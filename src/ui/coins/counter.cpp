/*
 * Keeps a target number and shows a second one that chases it while the label animates. Set and
 * Add change the target at once; each update of the sequence then moves the shown number nearer,
 * and completion shows the exact target. The text wrapper is made by the first Show that finds a
 * label.
 */
#include "ui/coins/counter.h"

void Counter::Init() { Set(0, false); }

void Counter::Set(int count, bool isAnimate) {
    currentCount = count;
    isAnimate ? StartCountAnimation() : Show(count);
}

void Counter::Add(int count) { Set(currentCount + count, true); }

SceneObject* Counter::CountText() const {
    if (fontText) return &fontText->Object();
    Console::Error("---- all core Text are null");
    return nullptr;
}

void Counter::StartCountAnimation() {
    // The callbacks read currentCount when they run, so restarting the same sequence is enough to
    // head for a new target from the number now shown.
    if (seq.IsAlive()) return seq.Restart();
    SceneObject* label = CountText();
    if (!label) return;
    seq = AnimateLabel(*label).KeepAlive().OnComplete([this] { Show(currentCount); });
    seq.OnUpdate([this] { StepTowardsCount(); });
}

Sequence Counter::AnimateLabel(SceneObject& label) {
    const Sequence sequence(*this);
    switch (animationType) {
        case TYPE::NORMAL: return sequence.Wait(inAniDuration + outAniDuration);
        case TYPE::SCALE:
            return sequence.Append(label.ScaleTo(1.3f, inAniDuration).SetEase(inAniEaseType))
                .Append(label.ScaleTo(1, outAniDuration).SetEase(outAniEaseType));
        case TYPE::FLASH:
            return sequence.Append(label.ScaleYTo(0, inAniDuration).SetEase(inAniEaseType))
                .Insert(0.3f * inAniDuration, label.ScaleXTo(4, inAniDuration).SetEase(inAniEaseType))
                .Append(label.ScaleXTo(1, outAniDuration).SetEase(outAniEaseType))
                .Join(label.ScaleYTo(1, outAniDuration).SetEase(outAniEaseType));
    }
    Console::Error("--- wrong animation type");
    return sequence;
}

// Closes a tenth of the gap, and at least 1.
void Counter::StepTowardsCount() {
    // Taken in double, so that the difference of distant ints does not overflow. From 0 to 25 the
    // first steps show 2, 4 and 6, cut from 2.5, 4.3 and 6.1.
    const double gap = double(currentCount) - Value();
    if (gap != 0) Show(static_cast<int>(Value() + (std::abs(gap) < 10 ? std::copysign(1, gap) : gap / 10)));
}

void Counter::Show(int number) {
    if (txcurrentCount)
        txcurrentCount->SetValue(number);
    else if (CountText())
        txcurrentCount.emplace(fontText, number);
}
