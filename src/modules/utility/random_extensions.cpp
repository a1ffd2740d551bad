#include "modules/utility/random_extensions.h"

#include <cmath>
#include <numbers>

namespace VantorModule::Utility::GaussianRandom {
namespace {

// Above 0 and up to 1, so that it has a logarithm.
double NextUniform() { return 1 - static_cast<double>(Rand().Bits() >> 11) * 0x1p-53; }

}  // namespace

RandomSource& Rand() {
    static RandomSource rand(Random::Source().Bits());
    return rand;
}

// The Box-Muller transform.
double NextNormal() {
    const double radius = std::sqrt(-2 * std::log(NextUniform()));
    return radius * std::sin(2 * std::numbers::pi * NextUniform());
}

double Next(double mean, double stdDeviation) { return NextNormal() * stdDeviation + mean; }

double NextClamped(double mean, double stdDeviation, double min, double max) {
    for (int i = 0; i < RandomTryCount; ++i)
        if (const double value = Next(mean, stdDeviation); value > min && value < max) return value;
    return mean;
}

}  // namespace VantorModule::Utility::GaussianRandom
