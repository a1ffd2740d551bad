#pragma once

#include <string>

#include "modules/core/typed_prefs.h"

namespace Utility {

// Remembers the first answer for a key, a default too, and writes through to the preference store without saving it.
// What others write to the store is not seen until Clear.
namespace PlayerPrefsCacher {

int GetInt(const std::string& key, int defaultValue = 0);
float GetFloat(const std::string& key, float defaultValue = 0);
std::string GetString(const std::string& key, std::string defaultValue = {});
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, std::string value);
void Clear();

}  // namespace PlayerPrefsCacher

// A key of the cache that knows its type.
template <class T, T (*get)(const std::string&, T), void (*set)(const std::string&, T)>
struct CachedPlayerPrefs {
    T Get(T defaultValue = {}) const { return get(key, std::move(defaultValue)); }
    void Set(T value) const { set(key, std::move(value)); }

    std::string key;
};

using CachedIntPlayerPrefs = CachedPlayerPrefs<int, PlayerPrefsCacher::GetInt, PlayerPrefsCacher::SetInt>;
using CachedFloatPlayerPrefs = CachedPlayerPrefs<float, PlayerPrefsCacher::GetFloat, PlayerPrefsCacher::SetFloat>;
using CachedStringPlayerPrefs =
    CachedPlayerPrefs<std::string, PlayerPrefsCacher::GetString, PlayerPrefsCacher::SetString>;

using CachedDateTimePlayerPrefs = DateTimePrefsIn<PlayerPrefsCacher::GetString, PlayerPrefsCacher::SetString>;

}  // namespace Utility
