/*
 * Pins down calendar arithmetic, text patterns, the clock and random ranges by exact values. Dates
 * are checked where they are easiest to get wrong: leap days, month ends and the limits of the
 * range. The clock moves only with the frames that a test runs, so its readings can be compared
 * exactly.
 */
#include <gmock/gmock.h>

#include "engine/base/random.h"
#include "engine/time/clock.h"
#include "support/frames.h"

TEST(DateTime, KnowsTheCalendar) {
    const DateTime leapDay(2024, 2, 29, 23, 59, 59);
    EXPECT_EQ(leapDay.DayOfWeek(), 4);
    EXPECT_EQ(leapDay.DayOfYear(), 60);
    EXPECT_EQ(leapDay.AddSeconds(1), DateTime(2024, 3, 1));
    // 2023 has no 29 February, so the day is cut to the last of the month.
    EXPECT_EQ(leapDay.AddMonths(-12).Date(), DateTime(2023, 2, 28));
    EXPECT_EQ(DateTime::FromUnixSeconds(1709251199), leapDay);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621355968000000000);
    EXPECT_THROW(DateTime(2100, 2, 29), std::out_of_range);
}

TEST(DateTime, ArithmeticStopsAtTheEndsOfTime) {
    // Overflow stops at the nearest end of the range instead of wrapping or throwing.
    EXPECT_EQ(DateTime(2026, 1, 1).AddDays(1e300), DateTime::Max());
    EXPECT_EQ(DateTime(2026, 1, 1).AddMonths(INT_MIN), DateTime());
    EXPECT_EQ(DateTime::Max().Format("yyyy-MM-dd HH:mm:ss.fffffff"), "9999-12-31 23:59:59.9999999");
}

TEST(DateTime, ReadsWhatItWrites) {
    const DateTime time = DateTime(2026, 3, 7, 9, 5, 2).AddSeconds(0.25);
    // Each pattern keeps at least two digits of the fraction, or the quarter second would be lost
    // on the way back.
    const std::pair<const char*, const char*> cases[] = {
        {"yyyy-MM-dd'T'HH:mm:ss.fff'Z'", "2026-03-07T09:05:02.250Z"},
        {"yyMMddHHmmssff", "26030709050225"},
        {"ddd, d MMM yyyy H:mm:ss.ff 'GMT'", "Sat, 7 Mar 2026 9:05:02.25 GMT"},
        {"dddd 'the' d. MMMM yyyy, HHmmss.ff", "Saturday the 7. March 2026, 090502.25"}};
    for (const auto& [pattern, text] : cases) {
        EXPECT_EQ(time.Format(pattern), text);
        EXPECT_EQ(DateTime::Parse(text, pattern), time) << pattern;
    }
    for (const char* bad : {"", "2026-3-07", "2026-02-30", "2026-03-07 ", "0000-01-01", "2026/03/07", "2026-03--7"})
        EXPECT_FALSE(DateTime::Parse(bad, "yyyy-MM-dd")) << bad;
}

TEST(Clock, RunsWithTheFramesWhateverTheScale) {
    Time::SetScale(0);
    Stopwatch watch = Stopwatch::Started();
    test::RunFor(2);
    watch.Stop();
    test::RunFor(1);
    // Two seconds and one more ran after noon, though the scale of zero held Time::Now still.
    EXPECT_EQ(Clock::Now(), DateTime(2026, 3, 10, 12, 0, 3));
    EXPECT_EQ(watch.Elapsed().count(), 2);
    EXPECT_EQ(Time::Now(), 0);
}

TEST(Clock, IsSetInLocalTime) {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", true);
    // Summer time starts at 2:00 that day, so 1:30 is still one hour ahead of UTC.
    const DateTime justBeforeSummer(2026, 3, 29, 1, 30);
    Clock::Set(justBeforeSummer);
    EXPECT_EQ(Clock::Now(), justBeforeSummer);
    EXPECT_EQ(Clock::UtcNow(), DateTime(2026, 3, 29, 0, 30));
}

TEST(Random, IsRepeatableAndStaysInRange) {
    EXPECT_EQ(RandomSource(0).Bits(), 0xE220A8397B1DCDAF);
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) seen.insert(Random::Range(-1, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    // The upper bound is left out, but an empty range gives its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
}
