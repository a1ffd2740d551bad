#pragma once

#include <cstdint>

namespace Kestrova {

// The seeded generator of KSTool as an object with a stream of its own.
class MSRandom {
public:
    // Seeded by the clock.
    MSRandom();
    explicit MSRandom(int64_t seed) : seed(static_cast<int>(seed)) {}

    // 15 bits.
    int Next();
    // Below max; 0 sets no limit.
    int Next(int max);
    // From min up to but not including max; a max equal to min sets no limit.
    int Next(int min, int max);

private:
    // Higher bits never reach a result.
    int seed;
};

}  // namespace Kestrova
