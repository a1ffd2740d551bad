/*
 * Draws numbers from a single 64-bit state, so equal seeds give equal sequences as long as the
 * calls are the same.
 */
#include "engine/base/random.h"

#include <cmath>
#include <random>

RandomSource::RandomSource(uint64_t seed) : state(seed) {}

// SplitMix64. The standard library's distributions differ between implementations, so none is used.
uint64_t RandomSource::Bits() {
    uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int RandomSource::Range(int min, int max) {
    // An empty range uses up no bits, and the modulo below never divides by zero.
    if (max <= min) return min;
    // The max is left out: 2 to 5 gives 2, 3 or 4. The 64-bit subtraction cannot overflow.
    const auto count = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Bits() % count));
}

float RandomSource::Range(float min, float max) {
    // A float holds every 24-bit integer exactly, and both ends can come up.
    constexpr uint32_t kSteps = (1 << 24) - 1;
    return std::lerp(min, max, static_cast<float>(Bits() & kSteps) / kSteps);
}

RandomSource& Random::Source() {
    static RandomSource source = [] {
        std::random_device entropy;
        return RandomSource(uint64_t{entropy()} << 32 | entropy());
    }();
    return source;
}

void Random::Seed(uint64_t seed) { Source() = RandomSource(seed); }
