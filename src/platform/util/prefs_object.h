#pragma once

#include "platform/diagnostics/debugger.h"
#include "platform/json/simple_json_converter.h"
#include "platform/util/prefs_util.h"

// Objects in the preference store, as JSON. Reading a damaged one throws nlohmann::json::exception.
namespace VantorPlatform::Core::PrefsUtil {

template <class T>
void SetObject(std::string_view key, const T& obj) {
    Debugger::AssertNotEmpty(key, "PrefsUtil.SetObject key");
    const nlohmann::ordered_json value(obj);
    Debugger::Assert(!value.is_null(), "PrefsUtil.SetObject obj instance is null");
    Prefs::SetString(key, SimpleJsonConverter::Serialize(value));
}

// Nothing for a missing or empty text.
template <class T>
std::optional<T> GetObject(std::string_view key) {
    const std::string text = Prefs::GetString(key);
    if (text.empty() || text == "null") return std::nullopt;
    return SimpleJsonConverter::Deserialize<T>(text);
}

template <class T>
T GetObject(std::string_view key, T defaultValue) {
    return Prefs::HasKey(key) ? GetObject<T>(key).value_or(T()) : std::move(defaultValue);
}

}  // namespace VantorPlatform::Core::PrefsUtil
