/*
 * Picks the day that the calendar opens on and finds a date's place in a grid seven columns wide.
 */
#include "holiday/calendar/calendar_dates.h"

#include <algorithm>

DateTime TargetDate(CalendarSceneParam request, DateTime today) {
    // Stepping back by AddMonths also handles the turn of the year: a request for month 12 in
    // January gets last year's December.
    const DateTime inMonth = request.month == -1 || request.month == today.Month() ? today : today.AddMonths(-1);
    if (request.month != -1 && request.month != inMonth.Month()) return today;
    const int lastDay = DateTime::DaysInMonth(inMonth.Year(), inMonth.Month());
    // Day 31 asked of a month with 30 days gives the 30th.
    return {inMonth.Year(), inMonth.Month(), std::clamp(request.day == -1 ? today.Day() : request.day, 1, lastDay)};
}

Point GridCellOf(DateTime date) {
    // If the 1st is a Wednesday (3), the 15th has place 17, which is column 3, row 2.
    const int place = DateTime(date.Year(), date.Month(), 1).DayOfWeek() + date.Day() - 1;
    return {place % 7, place / 7};
}
