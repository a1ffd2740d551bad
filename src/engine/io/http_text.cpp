// The parts of the HTTP transport that only deal with text.

#include <fmt/format.h>

#include <charconv>

#include "engine/base/strings.h"
#include "engine/io/http.h"

namespace Http {
namespace {

bool IsLetterDigitOr(char c, std::string_view others) {
    // Plain ASCII ranges, independent of the locale: the bytes of a non-ASCII UTF-8 character
    // match none of them and get escaped.
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || others.find(c) != others.npos;
}

// The byte of an escape such as "%2f" at the start of the text.
std::optional<char> LeadingEscape(std::string_view text) {
    if (text.size() < 3 || text[0] != '%') return std::nullopt;
    uint8_t byte = 0;
    // Both digits must be consumed: "%2f" gives 0x2f, while "%2x" stops after the 2 and counts as
    // no escape.
    if (std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr != text.data() + 3) return std::nullopt;
    return static_cast<char>(byte);
}

}  // namespace

std::optional<std::string> Response::Header(std::string_view name) const {
    // With a repeated field, the first one wins.
    for (const auto& [field, value] : headers)
        if (Strings::EqualsIgnoreCase(field, name)) return value;
    return std::nullopt;
}

// Goes byte by byte, so "é" in UTF-8 becomes "%c3%a9". A literal "+" becomes "%2b", which keeps it
// apart from a blank.
std::string EscapeQuery(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (IsLetterDigitOr(c, " ()*-._~"))
            escaped += c == ' ' ? '+' : c;
        else
            escaped += fmt::format("%{:02x}", static_cast<uint8_t>(c));
    }
    return escaped;
}

std::string UnescapeQuery(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const auto byte = LeadingEscape(text);
        // A "%" that starts no valid escape stays as it is. Decoded bytes are not looked at again:
        // "a%2Bb+c" gives "a+b c".
        plain += byte.value_or(text[0] == '+' ? ' ' : text[0]);
        text.remove_prefix(byte ? 3 : 1);
    }
    return plain;
}

std::string EscapeData(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (IsLetterDigitOr(c, "-._~"))
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", static_cast<uint8_t>(c));
    }
    return escaped;
}

std::string FormBody(const Fields& fields) {
    std::vector<std::string> pairs;
    // Escaping also covers "=" and "&", so those left bare are separators.
    for (const auto& [name, value] : fields) pairs.push_back(EscapeQuery(name) + '=' + EscapeQuery(value));
    return Strings::Join(pairs, "&");
}

}  // namespace Http
