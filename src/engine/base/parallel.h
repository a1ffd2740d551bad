#pragma once

#include <cstddef>
#include <functional>

namespace engine {

// Calls the work with each index below the count, on this thread and on up to seven others beside it, and returns
// when all calls have ended. They come in no set order, so each must touch only what is its own. The first exception
// is passed on once all have ended; the calls that are left go on without the thread that threw it.
void InParallel(size_t count, const std::function<void(size_t)>& work);

}  // namespace engine
