#pragma once

#include <string>
#include <string_view>

// The short ways to ask for a lock, the same for both kinds.
template <class Kind>
class LockForms {
public:
    // Blocks input invisibly.
    static void Lock() { Kind::Lock(false, ""); }
    static void Lock(bool enableCurtain) { Kind::Lock(enableCurtain, "Loading..."); }
    static void Lock(std::string_view message) { Kind::Lock(true, message); }
    // A literal would otherwise count as a bool.
    static void Lock(const char* message) { Kind::Lock(true, message); }
};

namespace Core {

// Blocks all touches while the game waits. Not counted: one Unlock ends any number of Locks.
class ScreenLock : public LockForms<ScreenLock> {
public:
    using LockForms::Lock;
    static void Lock(bool enableCurtain, std::string_view message);
    static void Unlock();

    static bool IsLock() { return isLock; }
    static void SetIsLock(bool value) { isLock = value; }
    static std::string Text();
    static void SetText(std::string text);

private:
    static inline bool isLock = false;
};

}  // namespace Core

// A lock with an indicator of its own, which stays until every Lock has had its Unlock.
class ScreenMultiLock : public LockForms<ScreenMultiLock> {
public:
    static void Initialize();

    using LockForms::Lock;
    static void Lock(bool enableCurtain, std::string_view message);
    static void Unlock();

    static bool IsLock() { return lockCount > 0; }
    static std::string Text();
    static void SetText(std::string text);

private:
    static inline int lockCount = 0;
};
