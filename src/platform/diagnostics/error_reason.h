#pragma once

#include <string>

// The outcome of an operation that can fail with a reason.
struct ErrorReason {
    static ErrorReason Ok() { return {true, ""}; }

    bool isOk = false;
    std::string reason;
};
