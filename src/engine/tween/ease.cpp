/*
 * Computes easing from one In formula for each family. Eased splits an Ease into family and
 * direction, then derives Out and InOut by mirroring the In curve. It settles both ends itself, so
 * the formulas need not hit 0 and 1 exactly.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// In the order of Ease, where each comes as In, Out and InOut.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };

// Four parabolas that meet at 1, with low points at 0, 0.75, 0.9375 and 0.984375.
float BounceOut(float t) {
    const auto arc = [t](float middle, float floor) { return 7.5625f * std::pow(t - middle / 2.75f, 2.f) + floor; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float ElasticIn(float t, float amplitude, float period) {
    // Below 1 the arcsine would have no value. The phase makes the curve arrive at exactly 1 when
    // t is 1.
    amplitude = std::max(amplitude, 1.f);
    const float phase = std::asin(1 / amplitude);
    return -amplitude * std::exp2(10 * (t - 1)) * std::sin((t - 1) * 2 * kPi / period - phase);
}

float EaseIn(Family family, float t, float amplitude, float period) {
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * kPi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Expo: return std::exp2(10 * (t - 1));
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Elastic: return ElasticIn(t, amplitude, period);
        // Runs below 0 first: with amplitude 1 and t = 0.25 it gives -0.03125.
        case Family::Back: return t * t * ((amplitude + 1) * t - amplitude);
        case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

}  // namespace

float Eased(Ease ease, float progress, float amplitude, float period) {
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    if (ease == Ease::Linear) return progress;

    // Depends on Ease and Family having the same order. OutQuad has index 4: 4 / 3 picks Quad, and
    // the remainder 1 picks Out.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = [&](float t) {
        return EaseIn(static_cast<Family>(index / 3), t, amplitude, period > 0 ? period : 0.3f);
    };
    switch (index % 3) {
        case 0: return in(progress);
        case 1: return 1 - in(1 - progress);
        // Each half is a curve at half size: InOutQuad at 0.75 gives 1 - 0.25 / 2 = 0.875.
        default: return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
    }
}
