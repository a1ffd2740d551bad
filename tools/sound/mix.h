#pragma once

#include "instruments.h"
#include "score.h"

namespace sound {

// Plays a score in its room. An effect ends in silence; in a loop, what rings past the end sounds over the beginning,
// so that there is no seam.
Samples Mix(const Score& score);

}  // namespace sound
