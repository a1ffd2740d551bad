/*
 * Cleans names, edits URI queries and cuts texts to the limits of analytics destinations. The
 * query functions split a URI into a base and an ordered map, change the map and join the two
 * again, so untouched entries keep their order. Length work decodes the text first, so that a
 * character of several bytes counts once and is never cut in half.
 */
#include "analytics/core/analytics_utils.h"

#include "analytics/core/event_parameters.h"
#include "device/system.h"
#include "engine/base/strings.h"

namespace AnalyticsUtils {
namespace {

bool IsAllowed(char32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

struct Uri {
    explicit Uri(std::string_view text) {
        // Without a "?" the base takes the whole text and the query stays empty. With one,
        // "page?a=1" splits into "page" and "?a=1".
        const size_t queryAt = std::min(text.find('?'), text.size());
        base = text.substr(0, queryAt);
        query = ConvertUriQuery2Dict(text.substr(queryAt));
    }

    std::string ToString() const { return base + ConvertDict2UriQuery(query); }

    std::string base;
    TextMap query;
};

// A language outside the list writes a point. The exceptions are regions that write a point
// although their language is listed.
bool UsesDecimalComma(const device::Locale& locale) {
    constexpr std::string_view kLanguages[] = {"bg", "ca", "cs", "da", "de", "el", "es", "et", "fi", "fr",
                                               "hr", "hu", "id", "it", "lt", "lv", "nb", "nl", "pl", "pt",
                                               "ro", "ru", "sk", "sl", "sr", "sv", "tr", "uk", "vi"};
    constexpr std::string_view kExceptions[] = {"de-CH", "it-CH", "es-MX", "es-US"};
    return std::ranges::count(kLanguages, locale.language) && !std::ranges::count(kExceptions, locale.CultureName());
}

}  // namespace

// Tests bytes without decoding, which is enough because no byte of a non-ASCII character falls in
// the allowed ranges. An empty text passes.
bool IsAlphanumericOrUnderscore(std::string_view text) { return std::ranges::all_of(text, IsAllowed); }

std::string Convert2AlphanumericOrUnderscore(std::string_view text) {
    std::string converted;
    for (const char32_t c : Strings::Decode(text)) converted += IsAllowed(c) ? static_cast<char>(c) : '_';
    return converted;
}

TextMap ConvertUriQuery2Dict(std::string_view query) {
    if (query.empty()) return {};
    TextMap map;
    for (const std::string& piece : Strings::Split(query.substr(1), '&')) {
        const auto parts = Strings::Split(piece, '=');
        // One piece without "=" or one repeated name empties the whole result, not just that
        // entry.
        if (parts.size() < 2 || map.Contains(parts[0])) return {};
        map.Add(parts[0], parts[1]);
    }
    return map;
}

std::string ConvertDict2UriQuery(const TextMap& map) {
    std::string query;
    for (const auto& [name, value] : map) query += (query.empty() ? "?" : "&") + name + "=" + value;
    return query;
}

std::string AddDict2Uri(std::string_view uri, const TextMap& map) {
    Uri parsed(uri);
    // A name already in the query keeps its place: "page?a=1&b=2" with a=9 and c=3 gives
    // "page?a=9&b=2&c=3".
    for (const auto& [name, value] : map) parsed.query.Set(name, value);
    return parsed.ToString();
}

std::string AddEventQueries2Uri(std::string_view uri, std::string eventName, const EventValues& values) {
    Uri parsed(uri);
    parsed.query.Add("e", std::move(eventName));
    for (const auto named = EventParameters::CreateDictFromValues(values); const auto& [name, value] : named.dict)
        parsed.query.Add(name, value.Text());
    return parsed.ToString();
}

size_t Length(std::string_view text) { return Strings::Decode(text).size(); }

std::string TruncateText(std::string_view text, size_t maxLen, std::string_view suffix) {
    if (Length(text) <= maxLen) return std::string(text);
    // The inner minimum keeps the unsigned subtraction from wrapping when the suffix is longer
    // than maxLen. "abcdefgh" cut to 5 with ".." keeps 3 characters and gives "abc..".
    return Strings::Left(text, maxLen - std::min(maxLen, Length(suffix))).append(suffix);
}

std::vector<std::string> SplitStrByPartLen(std::string_view str, size_t partLen) {
    // A zero step would never end the loop below.
    if (partLen == 0) throw std::invalid_argument("A piece needs a length");
    const std::u32string characters = Strings::Decode(str);
    std::vector<std::string> pieces;
    // The bound includes the size, so "abcd" by 2 gives "ab", "cd" and "", while "abcde" gives
    // "ab", "cd" and "e". An empty text gives one empty piece.
    for (size_t at = 0; at <= characters.size(); at += partLen)
        pieces.push_back(Strings::Encode(characters.substr(at, partLen)));
    return pieces;
}

std::string LocalizeNumber(std::string_view number) {
    return Strings::Replace(number, ".", UsesDecimalComma(device::System::Get().DefaultLocale()) ? "," : ".");
}

}  // namespace AnalyticsUtils
