#include "engine/base/parallel.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace engine {
namespace {

constexpr size_t kMostHelpers = 7;

struct Job {
    const std::function<void(size_t)>& work;
    const size_t count;
    std::atomic<size_t> next = 0;
    // Guarded by the helpers' mutex.
    int helping = 0;
    std::exception_ptr failure;
};

// Stops at the first exception; the others go on taking the rest.
std::exception_ptr TakeTurns(Job& job) {
    try {
        for (size_t index; (index = job.next++) < job.count;) job.work(index);
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

// Threads that wait for work, so that a frame which needs them does not pay for starting them. Several jobs may be
// under way at once, each helped in the order in which they came.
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

    void Run(Job& job) {
        {
            const std::scoped_lock lock(mutex);
            StartThreads();
            jobs.push_back(&job);
        }
        wake.notify_all();
        std::exception_ptr failure = TakeTurns(job);

        std::unique_lock lock(mutex);
        std::erase(jobs, &job);
        ended.wait(lock, [&] { return job.helping == 0; });
        if (!failure) failure = job.failure;
        if (failure) std::rethrow_exception(failure);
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
            Job& job = *jobs.front();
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
    std::deque<Job*> jobs;
    bool isStopping = false;
    std::vector<std::thread> threads;
};

}  // namespace

void InParallel(size_t count, const std::function<void(size_t)>& work) {
    Job job{work, count};
    if (count < 2) {
        if (const std::exception_ptr failure = TakeTurns(job)) std::rethrow_exception(failure);
        return;
    }
    Helpers::Shared().Run(job);
}

}  // namespace engine
