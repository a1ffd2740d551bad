#pragma once

#include <string>

#include "engine/base/event.h"

namespace device {

// The iOS system's question whether an app may track. The system asks once and repeats that answer ever after.
// Scripted call: "tracking.systemVersion".
class TrackingAuthorization {
public:
    enum class Status { NOT_DETERMINED, RESTRICTED, DENIED, AUTHORIZED };

    static std::string_view NameOf(Status status);
    static TrackingAuthorization& Get();
    virtual ~TrackingAuthorization() = default;

    virtual std::string SystemVersion() = 0;
    virtual Status CurrentStatus() = 0;
    virtual void Request() = 0;

    // After every request.
    Event<Status> answered;
};

}  // namespace device
