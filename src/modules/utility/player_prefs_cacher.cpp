#include "modules/utility/player_prefs_cacher.h"

#include <map>

#include "engine/io/prefs.h"

namespace Utility {

namespace PlayerPrefsCacher {
namespace {

std::map<std::string, int> cachedInts;
std::map<std::string, float> cachedFloats;
std::map<std::string, std::string> cachedStrings;

template <class T, class Read>
T Recall(std::map<std::string, T>& cache, const std::string& key, const T& defaultValue, Read read) {
    const auto [entry, isNew] = cache.try_emplace(key);
    if (isNew) entry->second = read(key, defaultValue);
    return entry->second;
}

}  // namespace

int GetInt(const std::string& key, int defaultValue) { return Recall(cachedInts, key, defaultValue, Prefs::GetInt); }

float GetFloat(const std::string& key, float defaultValue) {
    return Recall(cachedFloats, key, defaultValue, Prefs::GetFloat);
}

std::string GetString(const std::string& key, std::string defaultValue) {
    return Recall(cachedStrings, key, defaultValue, Prefs::GetString);
}

void SetInt(const std::string& key, int value) { Prefs::SetInt(key, cachedInts[key] = value); }
void SetFloat(const std::string& key, float value) { Prefs::SetFloat(key, cachedFloats[key] = value); }
void SetString(const std::string& key, std::string value) { Prefs::SetString(key, cachedStrings[key] = value); }

void Clear() {
    cachedInts.clear();
    cachedFloats.clear();
    cachedStrings.clear();
}

}  // namespace PlayerPrefsCacher

}  // namespace Utility
