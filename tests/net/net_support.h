#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "engine/tasks/task.h"
#include "support/frames.h"

namespace test {

// Before anything reads a setting.
inline void PutSettings(const nlohmann::json& settings) { PutResource("glyphwood.settings", settings.dump()); }

// As RunUntil, but slowly enough for a worker thread to keep up with the game's clock.
[[nodiscard]] inline bool RunPatientlyUntil(const std::function<bool()>& condition) {
    return RunUntil(
        [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return condition();
        },
        120);
}

// Runs frames until the task ends, and gives its result or throws its failure.
template <class T>
T Finish(Task<T> task) {
    std::optional<T> result;
    std::exception_ptr failure;
    constexpr auto watch = [](Task<T> watched, std::optional<T>* result, std::exception_ptr* failure) -> Routine {
        try {
            *result = co_await watched;
        } catch (...) {
            *failure = std::current_exception();
        }
    };
    const Scope watching;
    StartRoutine(watching, watch(std::move(task), &result, &failure));
    EXPECT_TRUE(RunPatientlyUntil([&] { return result || failure; }));
    if (failure) std::rethrow_exception(failure);
    return result.value();
}

}  // namespace test
