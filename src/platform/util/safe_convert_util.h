#pragma once

#include "engine/time/date_time.h"

// Dates as text, the same in every locale.
namespace VantorPlatform::Core::SafeConvertUtil {

inline constexpr std::string_view DATETIME_FORMAT = "yyyy-MM-dd HH:mm:ss";
// The form that log lines and a few stored values use.
inline constexpr std::string_view GENERAL_FORMAT = "MM/dd/yyyy HH:mm:ss";

std::string DateTimeToString(DateTime dateTime, std::string_view format = DATETIME_FORMAT);
// Throws std::invalid_argument for a text of another form.
DateTime StringToDateTime(std::string_view dateTimeStr, std::string_view format = DATETIME_FORMAT);
// Logs an error for a text of another form.
std::optional<DateTime> TryStringToDateTime(std::string_view dateTimeStr, std::string_view format = DATETIME_FORMAT);
// Any of the usual ways to write a date, with or without a time.
std::optional<DateTime> ParseFreeForm(std::string_view text);

// "00:01:05.2500000", for log lines.
std::string TimeSpanToString(TimeSpan span);

}  // namespace VantorPlatform::Core::SafeConvertUtil

namespace SafeConvertUtil = VantorPlatform::Core::SafeConvertUtil;
