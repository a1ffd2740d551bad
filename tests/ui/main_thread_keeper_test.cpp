/*
 * Checks that work queued on another thread waits for a frame, then runs there on the main thread
 * and in order, and that an exception in one item does not hold up the next.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "engine/tasks/task.h"
#include "support/frames.h"
#include "ui/video/main_thread_keeper.h"

namespace {

TEST(MainThreadKeeper, CarriesWorkFromOtherThreadsToTheNextFrameInOrderPastAFailure) {
    MainThreadKeeper::Instance().Initialize();
    std::string done;
    std::thread([&] {
        MainThreadKeeper::AddQueue([&] { done += IsMainThread() ? "a" : "?"; });
        MainThreadKeeper::AddQueue([] { throw std::runtime_error("broken"); });
        MainThreadKeeper::AddQueue([&] { done += "b"; });
    }).join();
    // The thread has ended by now, so queuing alone ran nothing.
    EXPECT_EQ(done, "");
    test::RunFrames();
    EXPECT_EQ(done, "ab");
    MainThreadKeeper::AddQueue([&] { done += "c"; });
    test::RunFrames();
    EXPECT_EQ(done, "abc");
}

}  // namespace
