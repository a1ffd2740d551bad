#pragma once

#include <string>

#include "engine/io/prefs.h"
#include "engine/time/date_time.h"

// Keys of the preference store that know their type; see also json_player_prefs.h. A missing or unreadable value
// gives the default. Nothing here saves the store.
struct IntPlayerPrefs {
    int Get(int defaultValue = 0) const { return Prefs::GetInt(key, defaultValue); }
    void Set(int value) const { Prefs::SetInt(key, value); }

    std::string key;
};

struct FloatPlayerPrefs {
    float Get(float defaultValue = 0) const { return Prefs::GetFloat(key, defaultValue); }
    void Set(float value) const { Prefs::SetFloat(key, value); }

    std::string key;
};

struct StringPlayerPrefs {
    std::string Get(std::string_view defaultValue = {}) const { return Prefs::GetString(key, defaultValue); }
    void Set(std::string_view value) const { Prefs::SetString(key, value); }

    std::string key;
};

// Stored as "MM/dd/yyyy HH:mm:ss".
struct DateTimePlayerPrefs {
    DateTime Get() const;
    void Set(DateTime date) const;
    // Local time.
    void SetNow() const;

    std::string key;
    DateTime defaultValue;
};
