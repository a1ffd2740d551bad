#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/tasks/task.h"

// What a task can wait for: `co_await NextFrame{}`, `co_await Delay(0.5f)`, `co_await Until([&] { return done; })`.

// Thrown out of a wait whose token was cancelled. Not logged when it ends a routine.
struct Canceled : std::runtime_error {
    Canceled() : runtime_error("Canceled") {}
};

// Tells long work that it is no longer wanted. The default token is never cancelled.
class CancelToken {
public:
    bool IsCanceled() const { return flag && *flag; }
    void ThrowIfCanceled() const {
        if (IsCanceled()) throw Canceled();
    }

private:
    friend class CancelSource;
    std::shared_ptr<const bool> flag;
};

class CancelSource {
public:
    void Cancel() { *flag = true; }
    bool IsCanceled() const { return *flag; }
    CancelToken Token() const;

private:
    std::shared_ptr<bool> flag = std::make_shared<bool>(false);
};

// Base of the waits. The frame loop asks IsOver once a frame, starting with the frame after the wait began.
class Waiting {
public:
    virtual bool IsOver() = 0;

    bool await_ready() { return false; }
    void await_suspend(std::coroutine_handle<> waiter);
    void await_resume() {}

protected:
    ~Waiting() = default;
};

struct NextFrame final : Waiting {
    bool IsOver() override { return true; }
};

// Game time; lasts until the next frame even for 0.
Task<> Delay(float seconds, CancelToken token = {});
// Time that ignores the scale.
Task<> RealDelay(float seconds, CancelToken token = {});
// Goes on at once when the condition already holds.
Task<> Until(std::function<bool()> condition, CancelToken token = {});
Task<> UntilEnded(RoutineHandle routine);

// Runs the tasks side by side. The first failure ends the wait and is passed on.
Task<> WhenAll(std::vector<Task<>> tasks);
// The index of the first task to end; the others are stopped.
Task<int> WhenAny(std::vector<Task<>> tasks);

// The answer of a callback, as something to await. Copies share the answer, and only the first one given counts.
template <class T>
class Promise {
public:
    void Resolve(T value) const {
        if (!IsSettled()) state->value = std::move(value);
    }
    void Fail(std::exception_ptr failure) const {
        if (!IsSettled()) state->failure = failure;
    }
    bool IsSettled() const { return state->value || state->failure; }

    Task<T> Result(CancelToken token = {}) const { return Await(*this, token); }

private:
    struct State {
        std::optional<T> value;
        std::exception_ptr failure;
    };

    static Task<T> Await(Promise promise, CancelToken token) {
        co_await Until([&promise] { return promise.IsSettled(); }, token);
        if (promise.state->failure) std::rethrow_exception(promise.state->failure);
        co_return *promise.state->value;
    }

    std::shared_ptr<State> state = std::make_shared<State>();
};
