#pragma once

#include "engine/base/guard.h"

namespace VantorPlatform::Core {

// Runs one action now and another on every way out of a scope. Either may be empty.
class DisposeGuard {
public:
    DisposeGuard(const Action& start, Action end) : end(std::move(end)) { CallIfSet(start); }
    DisposeGuard(const DisposeGuard&) = delete;
    DisposeGuard& operator=(const DisposeGuard&) = delete;
    ~DisposeGuard() {
        RunGuarded([this] { Dispose(); });
    }

    void Dispose() const { CallIfSet(end); }

private:
    Action end;
};

}  // namespace VantorPlatform::Core

using VantorPlatform::Core::DisposeGuard;
