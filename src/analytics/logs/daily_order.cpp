/*
 * Keeps a count and the day it last restarted in the preference store.
 */
#include "analytics/logs/daily_order.h"

#include "engine/time/clock.h"
#include "modules/core/typed_prefs.h"

int DailyOrder::Next() const {
    const DateTimePlayerPrefs date{dateKey, DateTime()};
    // Only an earlier stored day restarts the count; a clock set back lets it run on.
    const bool isNewDay = date.Get() < Clock::Today();
    if (isNewDay) date.Set(Clock::Today());
    Prefs::SetInt(countKey, isNewDay ? 1 : Current() + 1);
    Prefs::Save();
    return Current();
}

int DailyOrder::Current() const { return Prefs::GetInt(countKey); }
