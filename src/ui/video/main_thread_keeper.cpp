/*
 * Collects actions in one shared inbox, which each frame of the keeper empties, running them one
 * by one.
 */
#include "ui/video/main_thread_keeper.h"

#include "engine/tasks/action_inbox.h"

namespace {

// The inbox is a singleton apart from the keeper, so AddQueue doesn't touch the component.
ActionInbox& Queue() { return Singleton<ActionInbox>::Instance(); }

}  // namespace

void MainThreadKeeper::AddQueue(Action action) { Queue().Put(std::move(action)); }

void MainThreadKeeper::OnFrame() {
    for (const Action& action : Queue().TakeAll()) RunGuarded(action);
}
