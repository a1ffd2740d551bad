#pragma once

#include <optional>

#include "engine/io/prefs.h"
#include "platform/json/simple_json_converter.h"

// A key of the preference store that holds an object as JSON. Once read, the value is cached.
template <class T>
class JsonPlayerPrefs {
public:
    explicit JsonPlayerPrefs(std::string key) : key(std::move(key)) {}

    // The default also stands in for an unreadable value.
    std::optional<T> Get(std::optional<T> defaultValue = {}) try {
        if (!cached) cached = SimpleJsonConverter::Deserialize<T>(Prefs::GetString(key));
        return cached;
    } catch (const nlohmann::ordered_json::exception&) {
        return defaultValue;
    }

    void Set(T value) {
        Prefs::SetString(key, SimpleJsonConverter::Serialize(value));
        cached = std::move(value);
    }

private:
    std::string key;
    std::optional<T> cached;
};
