#pragma once

#include <functional>

using Action = std::function<void()>;

namespace engine {
// Writes the exception being handled to the console. It lives with the frame loop, which knows every kind of failure.
void ReportCurrentException() noexcept;
}  // namespace engine

// Runs one step of game code. An exception that escapes is logged and ends only this step.
template <class Step>
void RunGuarded(Step&& step) noexcept {
    try {
        step();
    } catch (...) {
        engine::ReportCurrentException();
    }
}

// Calls a callback that may be empty.
template <class Callback, class... Arguments>
void CallIfSet(const Callback& callback, Arguments&&... arguments) {
    if (callback) callback(std::forward<Arguments>(arguments)...);
}
