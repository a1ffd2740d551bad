#include "ui/video/main_thread_keeper.h"

#include <mutex>
#include <queue>

namespace {

class ActionQueue {
public:
    void Add(Action action) {
        const std::lock_guard lock(mutex);
        actions.push(std::move(action));
    }

    size_t Count() {
        const std::lock_guard lock(mutex);
        return actions.size();
    }

    Action Take() {
        const std::lock_guard lock(mutex);
        Action first = std::move(actions.front());
        actions.pop();
        return first;
    }

private:
    std::mutex mutex;
    std::queue<Action> actions;
};

ActionQueue& Queue() { return Singleton<ActionQueue>::Instance(); }

}  // namespace

void MainThreadKeeper::AddQueue(Action action) { Queue().Add(std::move(action)); }

void MainThreadKeeper::OnFrame() {
    for (size_t due = Queue().Count(); due > 0; --due) CallIfSet(Queue().Take());
}
