#pragma once

#include <string>
#include <vector>

namespace sound {

constexpr int kSampleRate = 44100;
using Samples = std::vector<float>;

// One note, from silence to silence. Struck instruments ring out by themselves; the others last `seconds`.
// Throws std::runtime_error for an unknown instrument.
Samples PlayNote(const std::string& instrument, double hertz, double seconds);

}  // namespace sound
