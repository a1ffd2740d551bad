#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A length of time in seconds. Built from and converted to any other duration: `TimeSpan(std::chrono::hours(2))`.
using TimeSpan = std::chrono::duration<double>;

// A Gregorian date and time of day, without a zone, from the year 1 to 9999. Arithmetic stops at those ends.
class DateTime {
public:
    // 0001-01-01 00:00:00.
    DateTime() = default;
    // Throws std::out_of_range for a date that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime Max();
    // Ticks are 100 ns since the year 1.
    static DateTime FromTicks(int64_t ticks);
    static DateTime FromUnixSeconds(double seconds);
    static int DaysInMonth(int year, int month);

    // Patterns are made of yyyy, yy, MMMM, MMM, MM, M, dddd, ddd, dd, d, HH, H, mm, ss and f to fffffff, with English
    // names; everything else, and whatever stands in single quotes, is literal.
    static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern);
    std::string Format(std::string_view pattern) const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    // Sunday is 0.
    int DayOfWeek() const;
    int DayOfYear() const;
    // Midnight of the same day.
    DateTime Date() const;
    int64_t Ticks() const { return ticks; }
    double UnixSeconds() const;

    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const;
    // The day is clamped to the new month.
    DateTime AddMonths(int months) const;
    DateTime operator+(TimeSpan span) const { return AddSeconds(span.count()); }
    DateTime operator-(TimeSpan span) const { return AddSeconds(-span.count()); }
    TimeSpan operator-(DateTime earlier) const;

    auto operator<=>(const DateTime&) const = default;

private:
    int64_t ticks = 0;
};

inline double TotalMinutes(TimeSpan span) { return span.count() / 60; }
inline double TotalHours(TimeSpan span) { return span.count() / 3600; }
inline double TotalDays(TimeSpan span) { return span.count() / 86400; }
