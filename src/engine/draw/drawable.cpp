/*
 * Animates the colour through lambdas that read and write this component; FadeTo leaves red, green
 * and blue alone, while ColorTo writes alpha too.
 */
#include "engine/draw/drawable.h"

Tween Drawable::ColorTo(Color end, float duration) {
    return Tweens::To(
        *this, [this] { return color; }, [this](Color value) { color = value; }, end, duration);
}

Tween Drawable::FadeTo(float alpha, float duration) {
    return Tweens::To(
        *this, [this] { return color.a; }, [this](float value) { color.a = value; }, alpha, duration);
}

Rect Drawable::WorldBounds() const { return Object().WorldMatrix().Apply(LocalBounds()); }
