#pragma once

#include "analytics/core/user_properties.h"
#include "analytics/event_log/log_schema.h"
#include "engine/base/event.h"

// Makes the rows of the publisher's event log: the fields that describe the app, the device, the installation and
// the consent, then the event's own.
class FastlogDataBuilder {
public:
    static constexpr char OrvaneId_Key[] = "OrvaneId";

    // The properties must outlast it.
    explicit FastlogDataBuilder(const UserProperties& userProperties);

    // Throws std::invalid_argument when a parameter has the name of a common field.
    LogSchema CreateRow(const std::string& eventName, const TextMap& ps) const;
    // Moves "logdate" to what the server's clock showed at the event, as far as that is known now.
    static void DateByServerClock(LogSchema& row);

    // Whether the platform, from which the common fields come, has started.
    static bool HasFinishedInit();
    bool IsValidServerTime() const { return isValidServerTime; }

private:
    TextMap CommonFields(const LogSchema& row) const;

    const UserProperties& userProperties;
    bool isValidServerTime = false;
    Subscription onTimeStateChanged;
};
