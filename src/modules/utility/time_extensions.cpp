#include "modules/utility/time_extensions.h"

#include <fmt/format.h>

namespace Utility::DateTimeExtension {

std::string ToExactString(DateTime date) { return date.Format(Form); }

DateTime ToExactDateTime(std::string_view str) {
    if (const auto date = DateTime::Parse(str, Form)) return *date;
    throw std::invalid_argument(fmt::format("\"{}\" is not a date of the form {}", str, Form));
}

DateTime ToExactDateTimeOrDefault(std::string_view str) { return DateTime::Parse(str, Form).value_or(DateTime()); }

}  // namespace Utility::DateTimeExtension

std::string Utility::TimeSpanExtension::ToPrettyString(TimeSpan timeSpan) {
    if (TotalDays(timeSpan) > 1) return fmt::format("{0} days", static_cast<int64_t>(TotalDays(timeSpan)));
    const auto seconds = static_cast<int64_t>(timeSpan.count());
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}
