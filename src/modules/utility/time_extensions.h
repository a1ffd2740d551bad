#pragma once

#include "engine/time/date_time.h"

namespace Utility::DateTimeExtension {

inline constexpr std::string_view Form = "yyyy-MM-dd HH:mm:ss";

std::string ToExactString(DateTime date);
// Throws std::invalid_argument for a text of another form.
DateTime ToExactDateTime(std::string_view str);
DateTime ToExactDateTimeOrDefault(std::string_view str);

}  // namespace Utility::DateTimeExtension

namespace Utility::TimeSpanExtension {

// "3 days" beyond one day, else "07:08:09".
std::string ToPrettyString(TimeSpan timeSpan);

}  // namespace Utility::TimeSpanExtension
