/*
 * Names a type through a switch; a mask that is no member falls through to its number, so SKELLAN
 * | APP_ANALYTICS gives "5".
 */
#include "analytics/analytics_type.h"

std::string ToString(ANALYTICS_TYPE type) {
    switch (type) {
        case ANALYTICS_TYPE::NONE: return "NONE";
        case ANALYTICS_TYPE::SKELLAN: return "SKELLAN";
        case ANALYTICS_TYPE::SOCIAL: return "SOCIAL";
        case ANALYTICS_TYPE::APP_ANALYTICS: return "APP_ANALYTICS";
        case ANALYTICS_TYPE::ATTRIBUTION: return "ATTRIBUTION";
        case ANALYTICS_TYPE::ALL: return "ALL";
    }
    return std::to_string(static_cast<int>(type));
}
