/*
 * Turns a stored text into a number of days since then, and today into such a text. Reading and
 * writing share one key and one pattern, which must stay the same for stored days to remain
 * readable.
 */
#include "data/stored_day.h"

#include "engine/io/prefs.h"
#include "engine/time/clock.h"
#include "platform/diagnostics/debugger.h"

namespace {

constexpr char kPattern[] = "yyyy/MM/dd";
constexpr char kNever[] = "NONE";

}  // namespace

std::optional<int> StoredDay::DaysSince() const {
    const std::string text = Prefs::GetString(key, kNever);
    if (text == kNever) return std::nullopt;
    // Stored on the 1st and read on the 4th of a month, this gives 3. A day ahead of today gives a
    // negative number, which IsDue takes as not due.
    if (const auto day = DateTime::Parse(text, kPattern)) return static_cast<int>(TotalDays(Clock::Today() - *day));
    Debugger::Warning("{} holds no date: {}", key, text);
    return std::nullopt;
}

void StoredDay::SetToday() const {
    MarkToday();
    Prefs::Save();
}

void StoredDay::MarkToday() const { Prefs::SetString(key, Clock::Today().Format(kPattern)); }
