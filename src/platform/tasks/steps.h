#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "engine/io/http.h"

namespace Tasks {

// `co_yield Pause{}` ends a step and asks for nothing.
struct Pause {};

// A routine that its holder advances by hand, one `co_yield` at a time. It may yield other Steps, or a download, for
// whoever advances it to see through first.
class [[nodiscard]] Steps {
public:
    struct Yielded {
        std::unique_ptr<Steps> nested;
        std::optional<Http::Transfer> download;
    };

    struct promise_type {
        Steps get_return_object() { return Steps(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        std::suspend_always yield_value(Pause) { return {}; }
        std::suspend_always yield_value(Steps nested);
        std::suspend_always yield_value(Http::Transfer download);
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        Yielded yielded;
        std::exception_ptr failure;
    };

    Steps(Steps&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Steps& operator=(Steps other) noexcept;
    ~Steps();

    // Runs one step; false once there was none left. An exception ends the routine and passes to the caller.
    bool MoveNext();
    // What the latest step asked for.
    Yielded TakeYielded();

private:
    explicit Steps(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

// A routine and those that it has yielded, of which only the innermost is advanced.
class StepStack {
public:
    enum class Downloads { Await, Ignore };

    explicit StepStack(Steps outermost, Downloads downloads = Downloads::Await);

    bool IsEmpty() const { return stack.empty(); }
    // Finding that a routine has ended counts as a step too.
    void Advance();

private:
    std::vector<Steps> stack;
    Downloads downloads;
};

}  // namespace Tasks
