#include "platform/util/date_time_helper.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/time/clock.h"

namespace Kestrova::DateTimeHelper {
namespace {

std::string SpanInWords(TimeSpan span) {
    const double minutes = TotalMinutes(span), days = TotalDays(span);
    if (minutes < 0.75) return "Seconds";
    if (minutes < 1.5) return "1 Min";
    if (minutes < 45) return fmt::format("{0} Min", std::lrint(minutes));
    if (minutes < 90) return "1 Hr";
    if (days < 1) return fmt::format("{0} Hrs", std::lrint(TotalHours(span)));
    if (days < 2) return "1 Day";
    if (days < 30) return fmt::format("{0} Days", static_cast<int>(days));
    if (days < 60) return "a Month";
    if (days < 365) return fmt::format("{0} Months", static_cast<int>(days / 30));
    if (days < 730) return "a Year";
    return fmt::format("{0} Years", static_cast<int>(days / 365));
}

}  // namespace

std::string GetFriendlyRelativeTime(DateTime dateTime) {
    const DateTime now = Clock::UtcNow();
    if (now == dateTime) return "Right Now!";

    const bool isPast = now > dateTime;
    const auto seconds = static_cast<int64_t>(std::abs((now - dateTime).count()));
    const auto told = [isPast](const std::string& span) { return isPast ? span + " Ago" : "In " + span; };
    const auto counted = [&](int64_t count, std::string_view unit) {
        return told(count > 1 ? fmt::format("{} {}s", count, unit) : fmt::format("One {}", unit));
    };

    if (seconds == 1) return isPast ? "One Second Ago" : "in one second";
    if (seconds < MINUTE)
        return isPast ? fmt::format("{} Seconds Ago", seconds) : fmt::format("in {} seconds", seconds);
    if (seconds < 2 * MINUTE) return told("A Minute");
    if (seconds < 45 * MINUTE) return counted(seconds / MINUTE, "Minute");
    if (seconds < 90 * MINUTE) return told("An Hour");
    if (seconds < DAY) return told(fmt::format("{} Hours", seconds / HOUR));
    if (seconds < 2 * DAY) return isPast ? "Yesterday" : "Tomorrow";
    if (seconds < MONTH) return counted(seconds / DAY, "Day");
    if (seconds < 12 * MONTH) return counted(seconds / MONTH, "Month");
    return counted(seconds / DAY / 365, "Year");
}

std::string ToRelativeDate(DateTime input) { return ToRelativeDate(Clock::Now() - input); }

std::string ToRelativeDate(TimeSpan oSpan) {
    return SpanInWords(std::chrono::abs(oSpan)) + (oSpan.count() < 0 ? " from Now" : "");
}

DateTime StartOfWeek(DateTime dt, int startOfWeek) {
    return dt.Date().AddDays(-((dt.DayOfWeek() - startOfWeek + 7) % 7));
}

}  // namespace Kestrova::DateTimeHelper
