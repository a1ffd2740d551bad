#pragma once

#include "engine/draw/sprite.h"

// A radial gauge: draws a sprite clockwise from the top, as far as `Angle`, which is in hundredths of a turn.
class AngleAnimation final : public Component {
public:
    static constexpr float kFullAngle = 100;

    float Angle() const { return progress->sweep / 360 * kFullAngle; }
    void SetAngle(float angle) { progress->sweep = angle / kFullAngle * 360; }
    float Alpha() const { return progress->Alpha(); }
    void SetAlpha(float alpha) { progress->SetAlpha(alpha); }

    Sequence To(float endAngle, float duration);
    Sequence FadeIn(float duration);
    void Reset() { SetAngle(0); }

    Handle<Sprite> progress;
};
