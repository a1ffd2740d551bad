#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

// Base of everything that others may outlive: handles to it read as empty once it is gone, and the subscriptions,
// tweens, delayed calls and routines that it owns end with it. A copy is a new thing with a life of its own.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }

    std::weak_ptr<const void> Life() const { return life; }

protected:
    ~Tracked() = default;

    // Ends the life ahead of the destructor.
    void Expire() { life.reset(); }
    void StartNewLife() { life = std::make_shared<char>(); }

private:
    std::shared_ptr<const void> life = std::make_shared<char>();
};

// Thrown on reaching through an empty handle. Like any exception it is logged and ends only the running step.
struct EmptyHandle : std::logic_error {
    EmptyHandle() : logic_error("Used an empty handle") {}
};

// A checked pointer to a Tracked thing. T may be incomplete where the handle is only declared.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& target) : Handle(&target) {}
    Handle(T* target) : target(target) {
        if (target) life = target->Life();
    }
    template <class U>
    requires std::convertible_to<U*, T*> Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return life.expired() ? nullptr : target; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (life.expired()) throw EmptyHandle();
        return *target;
    }
    explicit operator bool() const { return !life.expired(); }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target = nullptr;
    std::weak_ptr<const void> life;
};

// Whom a subscription, tween, delayed call or routine belongs to. Pass `*this`.
class Owner {
public:
    Owner(const Tracked& owner) : identity(&owner), life(owner.Life()) {}

    // For static services: lives as long as the program.
    static Owner App();

    bool IsAlive() const { return !life.expired(); }
    bool Is(const Owner& other) const { return IsAlive() && other.IsAlive() && identity == other.identity; }

private:
    const Tracked* identity;
    std::weak_ptr<const void> life;
};

// An owner to hold as a member, for work that must be called off together: `flights.Renew()`.
class Scope final : public Tracked {
public:
    // Ends everything that this scope owns so far; it can own new things afterwards.
    void Renew() { StartNewLife(); }
};

// Wraps a callback so that it does nothing once its owner is gone.
template <class Callback>
auto WhileAlive(Owner owner, Callback callback) {
    return [owner, callback = std::move(callback)](auto&&... arguments) mutable {
        if (owner.IsAlive()) callback(std::forward<decltype(arguments)>(arguments)...);
    };
}
