#pragma once

#include <mutex>
#include <optional>

#include "analytics/core/ordered_map.h"

// A sender's user properties. Safe from any thread.
class UserProperties {
public:
    void Set(const std::string& key, const std::string& value) {
        const std::lock_guard lock(mutex);
        properties.Set(key, value);
    }

    std::optional<std::string> Find(std::string_view key) const {
        const std::lock_guard lock(mutex);
        const std::string* value = properties.Find(key);
        return value ? std::optional(*value) : std::nullopt;
    }

    TextMap All() const {
        const std::lock_guard lock(mutex);
        return properties;
    }

private:
    mutable std::mutex mutex;
    TextMap properties;
};
