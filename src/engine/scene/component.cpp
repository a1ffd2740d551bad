/*
 * Holds the parts of a component that its subclasses share: switching it on and off, its routines,
 * its removal and its message receivers. Changes of state are handed to Lifecycle and Tree.
 */
#include "engine/scene/component.h"

#include <fmt/format.h>

#include "engine/base/console.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/tree.h"

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    // Before creation just the flag changes, and setting the same value again does nothing.
    if (std::exchange(isEnabled, enabled) != enabled && isCreated) engine::Lifecycle::Sync(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // The leading colons reach the free function, which this method's name would otherwise hide.
    if (IsActive()) return ::StartRoutine(routines, std::move(routine));
    Console::Error(fmt::format("A routine cannot start on \"{}\", which is inactive", ObjectName()));
    return {};
}

void Component::StopRoutines() { routines.Renew(); }
void Component::DestroyComponent() { engine::Tree::Doom(*this); }

void Component::OnMessage(std::string name, std::function<void(const Param&)> receiver) {
    receivers.emplace_back(std::move(name), std::move(receiver));
}

void Component::OnMessage(std::string name, Action receiver) {
    OnMessage(std::move(name), [receiver = std::move(receiver)](const Param&) { receiver(); });
}
