#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

// A stream of random numbers that is the same on every machine for the same seed. Not for secrets.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed);

    uint64_t Bits();
    // From min up to but not including max; min when the range is empty.
    int Range(int min, int max);
    // From min to max.
    float Range(float min, float max);

    template <class List>
    void Shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
    }

private:
    uint64_t state;
};

// The game's shared stream, for the main thread. Seeded afresh at every start unless the host gives a seed.
namespace Random {

RandomSource& Source();
void Seed(uint64_t seed);
inline int Range(int min, int max) { return Source().Range(min, max); }
inline float Range(float min, float max) { return Source().Range(min, max); }

}  // namespace Random
