/*
 * Supplies random numbers from two sources, the engine's stream and the repeatable one kept in
 * sharedSeed, and derives a fixed index from the device's id.
 */
#include <numeric>

#include "engine/base/random.h"
#include "modules/kit/ks_tool.h"
#include "platform/diagnostics/debugger.h"
#include "platform/profile.h"

namespace KSCommon::KSTool {
namespace {

int sharedSeed = 0;

}  // namespace

int Seed() { return sharedSeed; }

void SetSeed(int value) {
    sharedSeed = value;
    UseSeed = true;
}

int Rand(int min, int max) {
    if (!UseSeed) return Random::Range(min, max);
    Debugger::Assert(max >= min, "KSTool.Rand - Min can not be larger than the Max.");
    // An empty range returns without advancing the seed. A draw has 15 bits, so results stay below
    // min + 32768 however wide the range is.
    return max == min ? max : static_cast<int>(min + MS_Rand(sharedSeed) % (int64_t{max} - min));
}

int MS_Rand(int& seed) {
    // Unsigned arithmetic lets the product wrap, where signed overflow would be undefined. A seed
    // of 0 becomes 2531011, and its bits from the 16th up give 38.
    const uint32_t next = static_cast<uint32_t>(seed) * 214013u + 2531011u;
    seed = static_cast<int>(next);
    return static_cast<int>(next >> 16 & 0x7FFF);
}

void ExecuteForEachRandomIndex(int beginIndex, int endIndex, const std::function<bool(int)>& action) {
    Debugger::Assert(endIndex >= beginIndex && beginIndex >= 0,
                     "ExecuteOfEachRandomIndex - Index bigger than zero. Begin index bigger than end index.");
    // A reversed range leaves the list empty, so the action is not called.
    std::vector<int> indices(std::max<int64_t>(int64_t{endIndex} - beginIndex + 1, 0));
    std::iota(indices.begin(), indices.end(), beginIndex);
    while (!indices.empty()) {
        const auto drawn = indices.begin() + Random::Range(0, static_cast<int>(indices.size()));
        if (!action(*drawn)) return;
        indices.erase(drawn);
    }
}

int GetUniqueIndex(int max) {
    const std::string& id = Profile::VID();
    // The sum of the characters ignores their order: "ab" and "ba" both give 195, which is 6 for a
    // max of 7.
    const int sum = std::accumulate(id.begin(), id.end(), 0);
    return max == 0 ? sum : sum % max;
}

}  // namespace KSCommon::KSTool
