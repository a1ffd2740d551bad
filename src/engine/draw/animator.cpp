/*
 * Starts tweens by state name and keeps the latest one, which Stop kills before the next begins.
 */
#include "engine/draw/animator.h"

#include <fmt/format.h>

#include "engine/base/console.h"

void Animator::Define(std::string state, std::function<Tween()> start) { states[std::move(state)] = std::move(start); }

Tween Animator::Play(std::string_view state) {
    const auto found = states.find(state);
    if (found == states.end()) {
        Console::Warning(fmt::format("{} has no animation state \"{}\"", ObjectName(), state));
        return {};
    }
    Stop();
    // Taken from the map, because Stop has cleared currentState and `state` may be a view of it.
    currentState = found->first;
    playing = found->second();
    return playing;
}

void Animator::Stop() {
    currentState.clear();
    std::exchange(playing, {}).Kill();
}

void Animator::OnActivated() {
    if (!defaultState.empty()) Play(defaultState);
}

void Animator::OnDeactivated() { Stop(); }
