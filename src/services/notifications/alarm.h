#pragma once

#include <optional>
#include <string>

#include "engine/time/date_time.h"

// Local notifications under keys of the caller's choice. A key holds one; the list survives restarts.
namespace Alarm {

struct Entry {
    // With the prefix: the preference that holds the index.
    std::string key;
    // What the device knows the notification by.
    int index = 0;
    std::string title, msg;
};

struct Look {
    bool isSoundEnabled = false;
    bool bigText = false;
    std::optional<std::string> pictureName, background;
};

// In local time. A time that has passed changes nothing.
void Register(const std::string& key, const std::string& title, const std::string& message, DateTime alarmTime,
              const Look& look = {});
void Register(const std::string& key, const std::string& title, const std::string& message, double intervalHours,
              const Look& look = {});

void Unregister(const std::string& key);
// Leaves the saving to the caller.
void AllUnregister();

// Those that the device has shown count until they are cancelled.
int AlarmCount();

}  // namespace Alarm
