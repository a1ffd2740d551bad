#pragma once

#include <string>

// A sender's type, and a mask of such types.
enum class ANALYTICS_TYPE {
    // A sender of this type lies inside every mask.
    NONE = 0,
    // The publisher's own event log.
    SKELLAN = 1,
    SOCIAL = 2,
    APP_ANALYTICS = 4,
    ATTRIBUTION = 8,
    ALL = 15,
};

constexpr ANALYTICS_TYPE operator|(ANALYTICS_TYPE a, ANALYTICS_TYPE b) {
    return static_cast<ANALYTICS_TYPE>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool IsInside(ANALYTICS_TYPE type, ANALYTICS_TYPE mask) { return (type | mask) == mask; }

// A member's name; the number for any other mask.
std::string ToString(ANALYTICS_TYPE type);
