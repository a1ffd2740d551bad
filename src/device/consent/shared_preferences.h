#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>

namespace device {

// One of the system's preference files, where SDKs keep their values. It is read when opened.
class SharedPreferences {
public:
    explicit SharedPreferences(const std::string& name);
    // The one named after the app's package.
    static SharedPreferences OpenDefault();

    // A value of another kind counts as missing.
    template <class T>
    T Get(const std::string& key, const T& fallback) const try {
        return values.value(key, fallback);
    } catch (const nlohmann::ordered_json::type_error&) {
        return fallback;
    }

    // Adds the members of an object. False when they could not be stored.
    bool Put(const nlohmann::ordered_json& changes);

private:
    std::filesystem::path path;
    nlohmann::ordered_json values;
};

}  // namespace device
