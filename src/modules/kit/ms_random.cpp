/*
 * Passes its own seed to MS_Rand for each draw, so equal seeds repeat the same sequence.
 */
#include "modules/kit/ms_random.h"

#include "engine/time/clock.h"
#include "modules/kit/ks_tool.h"
#include "platform/diagnostics/debugger.h"

namespace Kestrova {

MSRandom::MSRandom() : MSRandom(static_cast<int64_t>(Clock::UtcNow().UnixSeconds())) {}

int MSRandom::Next() { return KSCommon::KSTool::MS_Rand(seed); }
int MSRandom::Next(int max) { return max == 0 ? Next() : Next() % max; }

int MSRandom::Next(int min, int max) {
    Debugger::Assert(max >= min, "Kestrova.MSRandom - Min can not be larget than the Max.");
    // The draw comes before the range is looked at, so an empty range advances the stream too: a
    // draw of 38 turns Next(5, 5) into 43.
    const int64_t drawn = Next(), span = int64_t{max} - min;
    return static_cast<int>(min + (span == 0 ? drawn : drawn % span));
}

}  // namespace Kestrova
