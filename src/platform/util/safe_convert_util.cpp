#include "platform/util/safe_convert_util.h"

#include <cmath>

#include "engine/base/strings.h"
#include "platform/diagnostics/debugger.h"

namespace VantorPlatform::Core::SafeConvertUtil {
namespace {

std::optional<DateTime> ParseWith24Hours(std::string_view text) {
    for (const std::string date : {"yyyy-M-d", "yyyy/M/d", "M/d/yyyy", "d.M.yyyy"})
        for (const char* time : {" H:mm:ss", "'T'H:mm:ss", " H:mm", ""})
            if (const auto parsed = DateTime::Parse(text, date + time)) return parsed;
    return std::nullopt;
}

}  // namespace

std::string DateTimeToString(DateTime dateTime, std::string_view format) { return dateTime.Format(format); }

DateTime StringToDateTime(std::string_view dateTimeStr, std::string_view format) {
    if (const auto parsed = DateTime::Parse(dateTimeStr, format)) return *parsed;
    throw std::invalid_argument(fmt::format("'{}' is not a date of the form {}", dateTimeStr, format));
}

std::optional<DateTime> TryStringToDateTime(std::string_view dateTimeStr, std::string_view format) {
    const auto parsed = DateTime::Parse(dateTimeStr, format);
    if (!parsed) Debugger::Error("SafeConvertUtil.TryStringToDateTime parse Error : {}", dateTimeStr);
    return parsed;
}

std::optional<DateTime> ParseFreeForm(std::string_view text) {
    const std::string trimmed = Strings::ToUpper(Strings::Trim(text));
    const bool isAfternoon = trimmed.ends_with(" PM");
    if (!isAfternoon && !trimmed.ends_with(" AM")) return ParseWith24Hours(trimmed);

    const auto parsed = ParseWith24Hours(trimmed.substr(0, trimmed.size() - 3));
    if (!parsed || parsed->Hour() > 12) return std::nullopt;
    const int hour = parsed->Hour() % 12 + (isAfternoon ? 12 : 0);
    return *parsed + std::chrono::hours(hour - parsed->Hour());
}

std::string TimeSpanToString(TimeSpan span) {
    constexpr int64_t kTicksPerSecond = 10'000'000;
    const int64_t ticks = std::llround(std::abs(span.count()) * kTicksPerSecond), seconds = ticks / kTicksPerSecond;
    return fmt::format("{}{:02}:{:02}:{:02}.{:07}", span.count() < 0 ? "-" : "", seconds / 3600, seconds / 60 % 60,
                       seconds % 60, ticks % kTicksPerSecond);
}

}  // namespace VantorPlatform::Core::SafeConvertUtil
