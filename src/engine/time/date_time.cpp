/*
 * Keeps a date as one count of ticks since the first day of the year 1 and works out calendar
 * fields from it on demand through std::chrono. The constructor rejects impossible dates, while
 * arithmetic ends in FromTicks, which clamps to the supported range. The getters rely on that
 * range, since their divisions round down only for counts that are not negative.
 */
#include "engine/time/date_time.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

namespace chrono = std::chrono;

constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kSecondsPerDay = 86'400;
constexpr int64_t kTicksPerDay = kTicksPerSecond * kSecondsPerDay;
constexpr int kLastYear = 9999;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr chrono::sys_days kDayAfterLast = chrono::year(kLastYear + 1) / 1 / 1;
// The last tick of 31 December 9999, one before the year 10000 begins.
constexpr int64_t kMaxTicks = (kDayAfterLast - kFirstDay).count() * kTicksPerDay - 1;
// A default sys_days is 1 January 1970, which lies 719162 days after the first day.
constexpr int64_t kUnixEpochTicks = (chrono::sys_days() - kFirstDay).count() * kTicksPerDay;

chrono::sys_days DayOf(int64_t ticks) { return kFirstDay + chrono::days(ticks / kTicksPerDay); }
chrono::year_month_day DateOf(int64_t ticks) { return DayOf(ticks); }
bool IsWithin(int value, int first, int last) { return value >= first && value <= last; }

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // DaysInMonth also checks the year and month and throws, so this has to come before the date
    // is built.
    if (!IsWithin(day, 1, DaysInMonth(year, month))) throw std::out_of_range("No such day");
    if (!IsWithin(hour, 0, 23) || !IsWithin(minute, 0, 59) || !IsWithin(second, 0, 59))
        throw std::out_of_range("No such time of day");
    const chrono::sys_days date = chrono::year(year) / month / day;
    // The time of day fits an int, at most 86399 seconds; the 64-bit constant widens it before it
    // becomes ticks.
    ticks = (date - kFirstDay).count() * kTicksPerDay + (hour * 3600 + minute * 60 + second) * kTicksPerSecond;
}

DateTime DateTime::Max() { return FromTicks(kMaxTicks); }

DateTime DateTime::FromTicks(int64_t ticks) {
    DateTime time;
    time.ticks = std::clamp<int64_t>(ticks, 0, kMaxTicks);
    return time;
}

// Goes through AddSeconds, so NaN gives the epoch itself and huge values stop at the ends of the
// range.
DateTime DateTime::FromUnixSeconds(double seconds) { return FromTicks(kUnixEpochTicks).AddSeconds(seconds); }

int DateTime::DaysInMonth(int year, int month) {
    if (!IsWithin(year, 1, kLastYear) || !IsWithin(month, 1, 12)) throw std::out_of_range("No such month");
    return static_cast<unsigned>((chrono::year(year) / month / chrono::last).day());
}

int DateTime::Year() const { return static_cast<int>(DateOf(ticks).year()); }
int DateTime::Month() const { return static_cast<unsigned>(DateOf(ticks).month()); }
int DateTime::Day() const { return static_cast<unsigned>(DateOf(ticks).day()); }
int DateTime::Hour() const { return ticks / kTicksPerSecond / 3600 % 24; }
int DateTime::Minute() const { return ticks / kTicksPerSecond / 60 % 60; }
int DateTime::Second() const { return ticks / kTicksPerSecond % 60; }
int DateTime::DayOfWeek() const { return chrono::weekday(DayOf(ticks)).c_encoding(); }
// Whole days since 1 January, plus one: 1 February is day 32.
int DateTime::DayOfYear() const { return (ticks - DateTime(Year(), 1, 1).ticks) / kTicksPerDay + 1; }
DateTime DateTime::Date() const { return FromTicks(ticks - ticks % kTicksPerDay); }
double DateTime::UnixSeconds() const { return (*this - FromTicks(kUnixEpochTicks)).count(); }

DateTime DateTime::AddSeconds(double seconds) const {
    if (std::isnan(seconds)) return *this;
    // Whole seconds apart from their fraction: a double cannot count the ticks of centuries.
    constexpr double kLongest = kMaxTicks / kTicksPerSecond + 1;
    double whole;
    // Both parts carry the sign: -1.5 splits into -1 and -0.5, together -15000000 ticks.
    const double fraction = std::modf(std::clamp(seconds, -kLongest, kLongest), &whole);
    return FromTicks(ticks + static_cast<int64_t>(whole) * kTicksPerSecond + std::llround(fraction * kTicksPerSecond));
}

DateTime DateTime::AddDays(double days) const { return AddSeconds(days * kSecondsPerDay); }

DateTime DateTime::AddMonths(int months) const {
    // Months counted from a year 0, so January of the year 1 is 12. From 31 January 2024, one
    // month on is 24289, which divides into year 2024 and month 2; the day then drops to 29.
    const int64_t index = int64_t{Year()} * 12 + Month() - 1 + months;
    if (index < 12) return {};
    if (index / 12 > kLastYear) return Max();
    const int year = index / 12, month = index % 12 + 1;
    // The time of day is carried over unchanged.
    return FromTicks(DateTime(year, month, std::min(Day(), DaysInMonth(year, month))).ticks + ticks % kTicksPerDay);
}

TimeSpan DateTime::operator-(DateTime earlier) const {
    const int64_t difference = ticks - earlier.ticks;
    // Whole seconds and the rest are converted separately, since a long difference in ticks
    // exceeds what a double holds exactly.
    return TimeSpan(difference / kTicksPerSecond + static_cast<double>(difference % kTicksPerSecond) / kTicksPerSecond);
}
