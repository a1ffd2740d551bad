#include "engine/base/parallel.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

struct ParallelJob {
    const std::function<void(size_t)>& work;
    const size_t count;
    std::atomic<size_t> next = 0;
    // Guarded by the helpers' mutex.
    int helping = 0;
    std::exception_ptr failure;
    bool isQueued = false;
};

namespace {

constexpr size_t kMostHelpers = 7;

// Stops at the first exception; the others go on taking the rest.
std::exception_ptr TakeTurns(ParallelJob& job) {
    try {
        for (size_t index; (index = job.next++) < job.count;) job.work(index);
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

// Threads that wait for work, so that a frame which needs them does not pay for starting them. Several jobs may be
// under way at once, the latest helped first: a job started while others run is mostly one that a call of theirs, or
// the thread that started them, waits for first.
class Helpers {
public:
    static Helpers& Shared() {
        static Helpers helpers;
        return helpers;
    }

    ~Helpers() {
        {
            const std::scoped_lock lock(mutex);
            isStopping = true;
        }
        wake.notify_all();
        for (std::thread& thread : threads) thread.join();
    }

    void Start(ParallelJob& job) {
        {
            const std::scoped_lock lock(mutex);
            StartThreads();
            jobs.push_back(&job);
            job.isQueued = true;
        }
        wake.notify_all();
    }

    // Takes part in what is left, and returns the first failure once all calls have ended.
    std::exception_ptr Finish(ParallelJob& job) {
        std::exception_ptr failure = TakeTurns(job);
        if (!job.isQueued) return failure;
        std::unique_lock lock(mutex);
        std::erase(jobs, &job);
        job.isQueued = false;
        ended.wait(lock, [&] { return job.helping == 0; });
        return failure ? failure : job.failure;
    }

private:
    void StartThreads() {
        const size_t wanted = std::min(size_t(std::max(1u, std::thread::hardware_concurrency())) - 1, kMostHelpers);
        try {
            while (threads.size() < wanted) threads.emplace_back([this] { Help(); });
        } catch (const std::system_error&) {
            // Fewer hands, the same work.
        }
    }

    void Help() {
        std::unique_lock lock(mutex);
        while (true) {
            wake.wait(lock, [&] { return isStopping || !jobs.empty(); });
            if (isStopping) return;
            ParallelJob& job = *jobs.back();
            ++job.helping;
            lock.unlock();
            const std::exception_ptr failure = TakeTurns(job);
            lock.lock();
            // Nothing is left to take of it.
            std::erase(jobs, &job);
            if (failure && !job.failure) job.failure = failure;
            --job.helping;
            ended.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable wake, ended;
    std::deque<ParallelJob*> jobs;
    bool isStopping = false;
    std::vector<std::thread> threads;
};

}  // namespace

void InParallel(size_t count, const std::function<void(size_t)>& work) {
    ParallelJob job{work, count};
    if (count >= 2) Helpers::Shared().Start(job);
    if (const std::exception_ptr failure = Helpers::Shared().Finish(job)) std::rethrow_exception(failure);
}

InBackground::InBackground(size_t count, std::function<void(size_t)> work)
    : work(std::move(work)), job(new ParallelJob{this->work, count}) {
    // One call is made by Finish alone, which saves waking the helpers.
    if (count >= 2) Helpers::Shared().Start(*job);
}

InBackground::~InBackground() {
    if (job) Helpers::Shared().Finish(*job);
}

void InBackground::Finish() {
    if (!job) return;
    const std::exception_ptr failure = Helpers::Shared().Finish(*std::exchange(job, nullptr));
    if (failure) std::rethrow_exception(failure);
}

}  // namespace engine
