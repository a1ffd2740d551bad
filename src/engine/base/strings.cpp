/*
 * Works on ASCII letters, numbers and UTF-8 text without consulting the locale. The number readers
 * share Parse, which trims and then insists that the whole text is used up. Decode and Left share
 * TakeCharacter, which shortens the view it is given by at least one byte per call, so their loops
 * end on malformed input too.
 */
#include "engine/base/strings.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace Strings {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Bytes of longer UTF-8 characters lie outside both letter ranges, so they pass through unchanged.
std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& c : result)
        if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
    return result;
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    const std::string trimmed = Trim(text);
    // std::from_chars takes a minus but no plus, so the plus is skipped here. "+-5" keeps its plus
    // and is refused, where skipping it would read -5.
    const bool hasPlus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
    const char* end = trimmed.data() + trimmed.size();
    Number value{};
    const auto [stop, error] = std::from_chars(trimmed.data() + hasPlus, end, value);
    // The stop check refuses "12px", the error covers empty text and overflow, and isfinite
    // refuses the "inf" and "nan" that from_chars reads as doubles.
    if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only begin overlong forms, and
    // leads above 0xF4 would pass U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return kReplacement;

    const int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    char32_t character = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        // The offending byte stays in the text and is read afresh: E2 82 41 gives one replacement
        // and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        // Each following byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // A value below the smallest for its length is an overlong form, such as C0-style padding in
    // three bytes, E0 80 80.
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    return character < kSmallest[following] || character > 0x10FFFF || isSurrogate ? kReplacement : character;
}

}  // namespace

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }
bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return ToLower(a) == ToLower(b); }

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

std::string Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 for ever, hence the check. Inserted text is not searched
    // again: replacing "aa" by "b" in "aaa" gives "ba".
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1))
        pieces.emplace_back(text.substr(0, at));
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::optional<int> ToInt(std::string_view text) { return Parse<int>(text); }
std::optional<int64_t> ToInt64(std::string_view text) { return Parse<int64_t>(text); }
std::optional<double> ToDouble(std::string_view text) { return Parse<double>(text); }

std::u32string Decode(std::string_view utf8) {
    std::u32string characters;
    while (!utf8.empty()) characters += TakeCharacter(utf8);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    constexpr unsigned kLeads[] = {0, 0xC0, 0xE0, 0xF0};
    std::string utf8;
    for (const char32_t c : characters) {
        const int following = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
        // U+20AC has two following bytes: 0xE0 | 0x2 gives E2, then the loop adds 82 and AC.
        utf8 += static_cast<char>(kLeads[following] | c >> 6 * following);
        for (int i = following - 1; i >= 0; --i) utf8 += static_cast<char>(0x80 | (c >> 6 * i & 0x3F));
    }
    return utf8;
}

std::string Left(std::string_view utf8, size_t count) {
    std::string_view rest = utf8;
    // A malformed sequence counts as one character here, but its bytes are copied as they are.
    for (; count > 0 && !rest.empty(); --count) TakeCharacter(rest);
    return std::string(utf8.substr(0, utf8.size() - rest.size()));
}

}  // namespace Strings
