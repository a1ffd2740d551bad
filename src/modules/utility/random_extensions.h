#pragma once

#include "engine/base/random.h"

namespace RandomExtension {

// Gives the same numbers from here on, without advancing the other.
inline RandomSource DeepClone(const RandomSource& random) { return random; }

}  // namespace RandomExtension

// Normally distributed numbers.
namespace VantorModule::Utility::GaussianRandom {

inline constexpr int RandomTryCount = 500;

RandomSource& Rand();
// Mean 0, deviation 1.
double NextNormal();
double Next(double mean, double stdDeviation);
// Strictly between the limits; the mean when every try falls outside.
double NextClamped(double mean, double stdDeviation, double min, double max);

}  // namespace VantorModule::Utility::GaussianRandom
