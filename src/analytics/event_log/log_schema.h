#pragma once

#include "analytics/core/ordered_map.h"
#include "engine/time/date_time.h"

enum class LogState { PENDING, SENDING, FAILURE };

// One event in the queue of the publisher's event log.
struct LogSchema {
    // A GUID, by which the server recognises a row that arrives twice.
    std::string LogSchemaId;
    // The device's UTC time of the event.
    DateTime TimeStamp;
    std::string EventName;
    // The query's fields, already escaped.
    TextMap Log;
    LogState State = LogState::PENDING;
    // Sends that the server refused so far; an outage does not count.
    int TryCount = 0;
};
