#pragma once

#include <deque>

#include "engine/base/event.h"
#include "platform/tasks/steps.h"

// Stepped routines put together: one after another, or taking turns. A group must outlast its Enumerate().
namespace Tasks {

// Work that is started once and finishes at some time.
class ITask {
public:
    virtual ~ITask() = default;

    virtual bool IsDone() const = 0;
    virtual void Execute() = 0;

    Event<> onComplete;
};

class FuncTask final : public ITask {
public:
    explicit FuncTask(Action func) : func(std::move(func)) {}

    bool IsDone() const override { return isDone; }
    void Execute() override;

private:
    Action func;
    bool isDone = false;
};

// Starts the task with its first step, and goes on until it is done.
Steps EnumerableTask(std::shared_ptr<ITask> task);

class Tasks {
public:
    virtual ~Tasks() = default;

    void Add(Steps enumerator);
    void Add(std::shared_ptr<ITask> task);
    void Add(Tasks& enumerable);

    int RegisteredTasks() const { return static_cast<int>(registeredEnumerators.size()); }
    bool IsRunning() const { return isRunning; }
    virtual Steps Enumerate() = 0;

    Event<> onComplete;

protected:
    std::deque<Steps> registeredEnumerators;
    bool isRunning = false;
};

class SerialTasks final : public Tasks {
public:
    Steps Enumerate() override;
};

class ParallelTasks final : public Tasks {
public:
    Steps Enumerate() override;
};

// One routine, with those that it yields.
class SingleTask {
public:
    explicit SingleTask(Steps enumerator) : stack(std::move(enumerator)) {}

    Steps Enumerate();

    Event<> onComplete;

private:
    StepStack stack;
};

}  // namespace Tasks
