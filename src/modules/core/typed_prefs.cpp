#include "modules/core/typed_prefs.h"

#include "engine/time/clock.h"
#include "platform/util/safe_convert_util.h"

DateTime DateTimePlayerPrefs::Get() const {
    return SafeConvertUtil::ParseFreeForm(Prefs::GetString(key)).value_or(defaultValue);
}

void DateTimePlayerPrefs::Set(DateTime date) const {
    Prefs::SetString(key, date.Format(SafeConvertUtil::GENERAL_FORMAT));
}

void DateTimePlayerPrefs::SetNow() const { Set(Clock::Now()); }
