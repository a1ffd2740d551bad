#pragma once

#include <cstddef>
#include <functional>
#include <memory>

namespace engine {

struct ParallelJob;

// Work that the helper threads start on as soon as it is made, while this thread does something else. Finish takes
// part in what is left of it and returns when all its calls have ended, passing on the first exception, as InParallel
// does. Whatever the calls touch must outlive it: it waits for them when it goes, unless they have been finished.
class InBackground {
public:
    InBackground(size_t count, std::function<void(size_t)> work);
    InBackground(const InBackground&) = delete;
    ~InBackground();

    // Only the first call waits.
    void Finish();

private:
    std::function<void(size_t)> work;
    std::unique_ptr<ParallelJob> job;
};

// Calls the work with each index below the count, on this thread and on up to seven others beside it, and returns
// when all calls have ended. They come in no set order, so each must touch only what is its own. The first exception
// is passed on once all have ended; the calls that are left go on without the thread that threw it.
void InParallel(size_t count, const std::function<void(size_t)>& work);

}  // namespace engine
