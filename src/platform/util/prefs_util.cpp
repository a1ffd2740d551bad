#include "platform/util/prefs_util.h"

#include "platform/diagnostics/debugger.h"
#include "platform/util/safe_convert_util.h"

namespace VantorPlatform::Core::PrefsUtil {

void SetDateTime(std::string_view key, DateTime dateTime) {
    Debugger::AssertNotEmpty(key, "PrefsUtil.GedDateTime key");
    Prefs::SetString(key, SafeConvertUtil::DateTimeToString(dateTime));
}

DateTime GetDateTime(std::string_view key) {
    Debugger::AssertNotEmpty(key, "PrefsUtil.GedDateTime key");
    return SafeConvertUtil::StringToDateTime(Prefs::GetString(key));
}

DateTime GetDateTime(std::string_view key, DateTime defaultValue) {
    Debugger::AssertNotEmpty(key, "PrefsUtil.GedDateTime key");
    if (!Prefs::HasKey(key)) return defaultValue;
    return SafeConvertUtil::TryStringToDateTime(Prefs::GetString(key)).value_or(defaultValue);
}

void SetBool(std::string_view key, bool value) {
    Debugger::AssertNotEmpty(key, "PrefsUtil.SetBool key");
    Prefs::SetInt(key, value ? 1 : 0);
}

bool GetBool(std::string_view key, bool defaultValue) {
    Debugger::AssertNotEmpty(key, "PrefsUtil.GetBool key");
    return Prefs::HasKey(key) ? Prefs::GetInt(key) != 0 : defaultValue;
}

}  // namespace VantorPlatform::Core::PrefsUtil
