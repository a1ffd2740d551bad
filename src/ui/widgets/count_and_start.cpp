/*
 * Plays the pictures in `spriteNames` in turn on one object, then sets the end flag and runs the
 * callback. `StartCount` doesn't clear that flag, so a repeated count needs `Init` first.
 */
#include "ui/widgets/count_and_start.h"

void CountAndStart::Init() {
    isCountEnd = false;
    countObject->SetActive(false);
}

Sequence CountAndStart::StartCount(Action callback) {
    countObject->SetColor(Color::White().WithAlpha(0));
    countObject->SetLocalScale(0);
    countObject->SetActive(true);

    const Sequence sequence(*this);
    for (const std::string& name : spriteNames) {
        // With the default times a picture takes 0.6 + 0.4 + 0.1 = 1.1 seconds.
        sequence.Call([this, name] { countObject->SetSprite(name); })
            .Append(countObject->ScaleTo(1, scaleUpDuration).SetEase(Ease::OutBack))
            .Join(countObject->FadeTo(1, 0.66f * scaleUpDuration))
            .Append(countObject->ScaleTo(0, scaleDownDuration))
            .Join(countObject->FadeTo(0, scaleDownDuration))
            .Wait(changeInterval);
    }
    return sequence.OnComplete([this, callback] {
        isCountEnd = true;
        CallIfSet(callback);
    });
}
