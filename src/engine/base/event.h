#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/guard.h"
#include "engine/base/handle.h"

// Keeps one listener subscribed for as long as it lives.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;

    void End() { scope.reset(); }
    explicit operator bool() const { return scope != nullptr; }

private:
    template <class...>
    friend class Event;

    std::unique_ptr<Scope> scope;
};

// Several subscriptions that end together.
class Subscriptions {
public:
    void operator+=(Subscription subscription) { held.push_back(std::move(subscription)); }
    void Clear() { held.clear(); }

private:
    std::vector<Subscription> held;
};

// A list of listeners, for the main thread. It is raised over a snapshot: a listener added meanwhile waits for the
// next time, one removed meanwhile is skipped, one that throws does not stop the rest, and any of them may destroy
// the event itself.
template <class... Arguments>
class Event {
public:
    using Callback = std::function<void(Arguments...)>;

    Subscription Subscribe(Callback callback) {
        Subscription subscription;
        subscription.scope = std::make_unique<Scope>();
        Subscribe(*subscription.scope, std::move(callback));
        return subscription;
    }

    // Stays until the owner is gone or unsubscribes.
    void Subscribe(Owner owner, Callback callback) {
        std::erase_if(listeners, [](const auto& listener) { return !listener->IsListening(); });
        if (callback) listeners.push_back(std::make_shared<Listener>(Listener{owner, std::move(callback)}));
    }

    void Unsubscribe(Owner owner) {
        for (const auto& listener : listeners) listener->isRemoved |= listener->owner.Is(owner);
    }

    void Clear() {
        for (const auto& listener : listeners) listener->isRemoved = true;
        listeners.clear();
    }

    bool HasListeners() const {
        return std::ranges::any_of(listeners, [](const auto& listener) { return listener->IsListening(); });
    }

    void Raise(Arguments... arguments) const {
        for (const auto snapshot = listeners; const auto& listener : snapshot)
            if (listener->IsListening()) RunGuarded([&] { listener->callback(arguments...); });
    }

private:
    struct Listener {
        bool IsListening() const { return !isRemoved && owner.IsAlive(); }

        Owner owner;
        Callback callback;
        bool isRemoved = false;
    };

    std::vector<std::shared_ptr<Listener>> listeners;
};
