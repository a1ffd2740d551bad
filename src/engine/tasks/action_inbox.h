#pragma once

#include <mutex>
#include <vector>

#include "engine/base/guard.h"

// Actions handed in from any thread, taken out all at once by the one that runs them. What is handed in while they
// run waits for the next take.
class ActionInbox {
public:
    // Gives how many are waiting now. An empty action is not kept.
    size_t Put(Action action) {
        const std::lock_guard lock(mutex);
        if (action) actions.push_back(std::move(action));
        return actions.size();
    }

    std::vector<Action> TakeAll() {
        const std::lock_guard lock(mutex);
        return std::exchange(actions, {});
    }

private:
    std::mutex mutex;
    std::vector<Action> actions;
};
