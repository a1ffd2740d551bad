#pragma once

#include "engine/time/date_time.h"

// Times in words, and weeks.
namespace Kestrova::DateTimeHelper {

inline constexpr int SECOND = 1, MINUTE = 60 * SECOND, HOUR = 60 * MINUTE, DAY = 24 * HOUR, MONTH = 30 * DAY;

// "A Minute Ago", "In 3 Hours". The moment is in UTC.
std::string GetFriendlyRelativeTime(DateTime dateTime);

// "2 Min", "10 Days from Now". The moment is in local time; a span is positive into the past.
std::string ToRelativeDate(DateTime input);
std::string ToRelativeDate(TimeSpan oSpan);

// Midnight of the latest such weekday; Sunday is 0.
DateTime StartOfWeek(DateTime dt, int startOfWeek);

}  // namespace Kestrova::DateTimeHelper
