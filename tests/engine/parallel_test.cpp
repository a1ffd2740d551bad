#include "engine/base/parallel.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

TEST(InParallel, CallsEachIndexOnceOnSeveralThreads) {
    for (const size_t count : {0, 1, 2, 100}) {
        std::vector<std::atomic<int>> calls(count);
        std::vector<std::thread::id> threads(count);
        engine::InParallel(count, [&](size_t index) {
            ++calls[index];
            threads[index] = std::this_thread::get_id();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        });
        for (size_t index = 0; index < count; ++index) EXPECT_EQ(calls[index], 1) << index << " of " << count;
        const std::set<std::thread::id> distinct(threads.begin(), threads.end());
        if (count == 100 && std::thread::hardware_concurrency() > 1) {
            EXPECT_GT(distinct.size(), 1u);
        }
    }
}

TEST(InParallel, PassesOnAFailureOnceTheOthersHaveEnded) {
    std::atomic<int> ended = 0;
    const auto work = [&](size_t index) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (index == 3) throw std::runtime_error("broken");
        ++ended;
    };
    EXPECT_THROW(engine::InParallel(40, work), std::runtime_error);
    EXPECT_EQ(ended, 39);
}

}  // namespace
