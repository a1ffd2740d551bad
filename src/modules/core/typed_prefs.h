#pragma once

#include <string>

#include "engine/io/prefs.h"
#include "engine/time/clock.h"
#include "engine/time/date_time.h"
#include "platform/util/safe_convert_util.h"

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

// A date and time kept as "MM/dd/yyyy HH:mm:ss" by a store of texts, given as its two operations: the preference
// store itself here, and its cache in the utility module.
template <auto getString, auto setString>
struct DateTimePrefsIn {
    DateTime Get() const { return SafeConvertUtil::ParseFreeForm(getString(key, {})).value_or(defaultValue); }
    void Set(DateTime date) const { setString(key, date.Format(SafeConvertUtil::GENERAL_FORMAT)); }
    // Local time.
    void SetNow() const { Set(Clock::Now()); }

    std::string key;
    DateTime defaultValue;
};

using DateTimePlayerPrefs = DateTimePrefsIn<Prefs::GetString, Prefs::SetString>;
