#pragma once

#include <functional>

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

// Maps progress from 0 to 1 onto the share of the way covered.
using EaseCurve = std::function<float(float)>;

// The amplitude shapes the elastic and back eases; the period, a fraction of the whole, shapes the elastic ones.
float Eased(Ease ease, float progress, float amplitude = 1.70158f, float period = 0.3f);
