#pragma once

#include "engine/io/prefs.h"
#include "engine/time/date_time.h"

// Dates and flags in the preference store; objects are in prefs_object.h. Nothing here saves: callers do.
namespace VantorPlatform::Core::PrefsUtil {

// As "yyyy-MM-dd HH:mm:ss", without a change of zone.
void SetDateTime(std::string_view key, DateTime dateTime);
// Throws std::invalid_argument when the key holds no such date.
DateTime GetDateTime(std::string_view key);
DateTime GetDateTime(std::string_view key, DateTime defaultValue);

// As 1 or 0.
void SetBool(std::string_view key, bool value);
bool GetBool(std::string_view key, bool defaultValue = false);

}  // namespace VantorPlatform::Core::PrefsUtil

namespace PrefsUtil = VantorPlatform::Core::PrefsUtil;
