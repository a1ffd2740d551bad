#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

#include "engine/base/guard.h"
#include "engine/base/handle.h"

// Coroutines on the frame loop. A task does nothing until it is awaited or given to StartRoutine; either runs its
// first step inside the call. An exception passes to whoever awaits the task, and is logged when nobody does.
//
// A coroutine takes its parameters by value and is never a capturing lambda. g++ 12 mishandles braced temporaries
// and lambdas that capture objects by value inside a `co_await` expression: name them first.

namespace engine {

struct TaskState {
    struct ResumeCaller {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return caller; }
        void await_resume() const noexcept {}

        std::coroutine_handle<> caller;
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    ResumeCaller final_suspend() const noexcept { return {caller}; }
    void unhandled_exception() { failure = std::current_exception(); }

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
};

template <class T>
struct TaskResult : TaskState {
    void return_value(T given) { value = std::move(given); }
    T Take() { return std::move(*value); }

    std::optional<T> value;
};

template <>
struct TaskResult<void> : TaskState {
    void return_void() {}
    void Take() {}
};

struct RunningRoutine;

}  // namespace engine

template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : engine::TaskResult<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Task& operator=(Task other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Task() {
        if (frame) frame.destroy();
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) noexcept {
        frame.promise().caller = caller;
        return frame;
    }
    T await_resume() {
        if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
        return frame.promise().Take();
    }

private:
    friend struct engine::RunningRoutine;

    explicit Task(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

using Routine = Task<>;

// A routine that was started. Inert once the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<engine::RunningRoutine> routine) : routine(std::move(routine)) {}

    bool IsRunning() const;
    // Safe from inside the routine: it ends at its next wait.
    void Stop();

private:
    std::weak_ptr<engine::RunningRoutine> routine;
};

// Runs the routine, one step a frame after the frame's updates, until it ends or its owner is gone.
// Components use their own StartRoutine, which also ends with deactivation.
RoutineHandle StartRoutine(Owner owner, Routine routine);

// Calls back after that much game time, on a later frame even for 0, unless the owner is gone by then.
RoutineHandle CallLater(Owner owner, float seconds, Action action);

// Hands an action from any thread to the start of the next frame.
void PostToMainThread(Action action);
bool IsMainThread();
