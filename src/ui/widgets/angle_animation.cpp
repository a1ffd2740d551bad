/*
 * Builds sequences that ease the gauge's sweep or opacity; `To` works in hundredths of a turn, so
 * 50 ends at 180 degrees.
 */
#include "ui/widgets/angle_animation.h"

Sequence AngleAnimation::To(float endAngle, float duration) {
    const auto get = [this] { return Angle(); };
    const auto set = [this](float angle) { SetAngle(angle); };
    return Sequence(*this).Append(Tweens::To(*this, get, set, endAngle, duration).SetEase(Ease::OutSine));
}

Sequence AngleAnimation::FadeIn(float duration) {
    return Sequence(*this).Append(progress->FadeTo(1, duration).SetEase(Ease::OutSine));
}
