/*
 * Checks the helpers that spread indexed calls over threads: each index is called once, a failure
 * reaches the caller only after the other calls have ended, and the background variant waits for
 * its calls even when nobody finishes it.
 */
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
        // Each call writes only its own element, so the plain vector needs no lock.
        std::vector<std::thread::id> threads(count);
        engine::InParallel(count, [&](size_t index) {
            ++calls[index];
            threads[index] = std::this_thread::get_id();
            // Without the pause one thread might get through all 100 calls before another has
            // started.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        });
        for (size_t index = 0; index < count; ++index) EXPECT_EQ(calls[index], 1) << index << " of " << count;
        const std::set<std::thread::id> distinct(threads.begin(), threads.end());
        // `hardware_concurrency` may return 0 when the number is unknown; the check is then left
        // out, as on a single core.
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
    // All but index 3 must have counted: 40 - 1 = 39.
    EXPECT_EQ(ended, 39);
}

TEST(InBackground, GoesOnWhileTheCallerDoesOtherWorkAndPassesOnAFailure) {
    std::atomic<int> calls = 0;
    std::atomic<bool> isCallerBusy = true;
    std::atomic<int> whileBusy = 0;
    engine::InBackground work(50, [&](size_t index) {
        whileBusy += isCallerBusy ? 1 : 0;
        ++calls;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
        if (index == 7) throw std::runtime_error("broken");
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    isCallerBusy = false;
    EXPECT_THROW(work.Finish(), std::runtime_error);
    EXPECT_EQ(calls, 50);
    if (std::thread::hardware_concurrency() > 1) {
        EXPECT_GT(whileBusy, 0);
    }
    // The failure is handed over once; finishing again has nothing left to throw.
    EXPECT_NO_THROW(work.Finish());
}

TEST(InBackground, WaitsForItsCallsWhenItGoesUnfinished) {
    std::vector<int> done(20, 0);
    {
        // No `Finish` here: the destructor at the end of the block has to wait, or `done` would be
        // read while calls still write to it.
        const engine::InBackground work(done.size(), [&](size_t index) {
            std::this_thread::sleep_for(std::chrono::microseconds(300));
            done[index] = 1;
        });
    }
    EXPECT_THAT(done, testing::Each(1));
}

}  // namespace
