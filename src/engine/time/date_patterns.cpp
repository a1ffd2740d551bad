// Writing and reading dates by pattern.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "engine/base/strings.h"
#include "engine/time/date_time.h"

namespace {

// Indexed from 0, so callers take 1 off a month number. The weekdays below start at Sunday to
// match DayOfWeek.
constexpr std::array<std::string_view, 12> kMonths{"January",   "February", "March",    "April",
                                                   "May",       "June",     "July",     "August",
                                                   "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> kWeekdays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                    "Thursday", "Friday", "Saturday"};
// A tick is 100 ns, so seven digits write out every fraction of a second exactly.
constexpr size_t kFractionDigits = 7;
constexpr int kTicksPerSecond = 10'000'000;

// A run of one pattern letter, or literal text.
struct Token {
    // Three or more letters ask for a name: MM is a number, MMM is Jan and MMMM is January.
    bool IsName() const { return (field == 'M' || field == 'd') && text.size() >= 3; }
    bool IsShortYear() const { return field == 'y' && text.size() <= 2; }
    std::span<const std::string_view> Names() const {
        if (field == 'M') return kMonths;
        return kWeekdays;
    }
    std::string_view Name(size_t index) const { return Names()[index].substr(0, text.size() == 3 ? 3 : text.npos); }

    // Zero marks literal text.
    char field = 0;
    // A view into the pattern, so a token must not outlive it.
    std::string_view text;
};

// Cuts the first token off the pattern, which must not be empty. Callers repeat this until nothing
// is left: yyyy-MM gives yyyy, a literal hyphen, then MM.
Token TakeToken(std::string_view& pattern) {
    const char first = pattern.front();
    if (first == '\'') {
        // Without a closing quote, find gives npos and the literal runs to the end of the pattern.
        // The min below then keeps remove_prefix within bounds.
        const std::string_view quoted = pattern.substr(1, pattern.find('\'', 1) - 1);
        pattern.remove_prefix(std::min(quoted.size() + 2, pattern.size()));
        return {.text = quoted};
    }
    const bool isField = std::string_view("yMdHmsf").find(first) != pattern.npos;
    const std::string_view run = pattern.substr(0, pattern.find_first_not_of(first));
    pattern.remove_prefix(run.size());
    return {isField ? first : '\0', run};
}

std::string Written(const DateTime& time, const Token& token) {
    // The run length is the least width, not a limit: month 3 is 3 under M and 03 under MM, while
    // day 17 under d is still 17.
    const auto padded = [&](int value) { return fmt::format("{:0{}}", value, token.text.size()); };
    switch (token.field) {
        case 'y': return padded(token.IsShortYear() ? time.Year() % 100 : time.Year());
        case 'M': return token.IsName() ? std::string(token.Name(time.Month() - 1)) : padded(time.Month());
        case 'd': return token.IsName() ? std::string(token.Name(time.DayOfWeek())) : padded(time.Day());
        case 'H': return padded(time.Hour());
        case 'm': return padded(time.Minute());
        case 's': return padded(time.Second());
        // Written in full and then cut, not rounded: 1234567 ticks under fff give 123.
        case 'f': return fmt::format("{:07}", time.Ticks() % kTicksPerSecond).substr(0, token.text.size());
        default: return std::string(token.text);
    }
}

// Returns the index in the table, counted from 0, and removes the name from the text. On a
// mismatch the text is left as it was.
std::optional<int> TakeName(std::string_view& text, const Token& token) {
    for (size_t i = 0; i < token.Names().size(); ++i) {
        const std::string_view name = token.Name(i);
        if (!Strings::EqualsIgnoreCase(text.substr(0, name.size()), name)) continue;
        text.remove_prefix(name.size());
        return i;
    }
    return std::nullopt;
}

// A single letter stands for one digit or two; a longer run, and any fraction, for exactly as many as it has.
std::optional<int> TakeNumber(std::string_view& text, const Token& token) {
    const size_t fewest = token.text.size();
    // H reads 9 from 9:30 and 12 from 12:30, while HH refuses the 9.
    const size_t most = fewest == 1 && token.field != 'f' ? 2 : fewest;
    const std::string_view digits = text.substr(0, std::min(most, text.find_first_not_of("0123456789")));
    if (digits.size() < fewest) return std::nullopt;
    text.remove_prefix(digits.size());
    // Filled with zeros on the right to make ticks: 25 under ff becomes 2500000, a quarter of a
    // second. Digits past the seventh are dropped.
    if (token.field == 'f') return Strings::ToInt(fmt::format("{:0<7}", digits.substr(0, kFractionDigits)));
    return Strings::ToInt(digits);
}

// Collects what the pattern yields, in any order; a field that occurs twice keeps its last value.
struct Fields {
    void Set(const Token& token, int value) {
        switch (token.field) {
            // Two-digit years split at 50: 49 is 2049 and 50 is 1950.
            case 'y': year = token.IsShortYear() ? value + (value < 50 ? 2000 : 1900) : value; break;
            case 'M': month = token.IsName() ? value + 1 : value; break;
            // A weekday name never sets the date; it is only checked against it in ToDateTime.
            case 'd': (token.IsName() ? weekday : day) = value; break;
            case 'H': hour = value; break;
            case 'm': minute = value; break;
            case 's': second = value; break;
            case 'f': ticks = value; break;
        }
    }

    // The DateTime constructor does the range checks, and its exception becomes an empty result,
    // as for 30 February.
    std::optional<DateTime> ToDateTime() const try {
        const DateTime time(year, month, day, hour, minute, second);
        if (weekday >= 0 && weekday != time.DayOfWeek()) return std::nullopt;
        return DateTime::FromTicks(time.Ticks() + ticks);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }

    // Values for fields that the pattern leaves out, so HH:mm alone gives a time on 1 January of
    // the year 1. A weekday of -1 means that none was read.
    int year = 1, month = 1, day = 1, weekday = -1;
    int hour = 0, minute = 0, second = 0, ticks = 0;
};

}  // namespace

std::string DateTime::Format(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) text += Written(*this, TakeToken(pattern));
    return text;
}

// Walks pattern and text side by side, each token taking its part off the front of the text.
// 5/3/2024 under d/M/yyyy gives day 5, month 3 and year 2024.
std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern) {
    Fields fields;
    while (!pattern.empty()) {
        const Token token = TakeToken(pattern);
        if (token.field) {
            const auto value = token.IsName() ? TakeName(text, token) : TakeNumber(text, token);
            if (!value) return std::nullopt;
            fields.Set(token, *value);
        } else {
            // Literals must match exactly, including case and spaces.
            if (!text.starts_with(token.text)) return std::nullopt;
            text.remove_prefix(token.text.size());
        }
    }
    // Text left over after the pattern is a failure too.
    return text.empty() ? fields.ToDateTime() : std::nullopt;
}
