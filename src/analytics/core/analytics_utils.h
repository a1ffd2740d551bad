#pragma once

#include "analytics/core/event_value.h"
#include "analytics/core/ordered_map.h"

// Names, queries and lengths as the senders need them. Lengths count characters, not bytes.
namespace AnalyticsUtils {

bool IsAlphanumericOrUnderscore(std::string_view text);
// One "_" for each other character.
std::string Convert2AlphanumericOrUnderscore(std::string_view text);

// Queries begin with "?". None of these escapes or unescapes, and a malformed query reads as an empty one.
TextMap ConvertUriQuery2Dict(std::string_view query);
std::string ConvertDict2UriQuery(const TextMap& map);
// The map's entries replace those of the same name and follow the rest.
std::string AddDict2Uri(std::string_view uri, const TextMap& map);
// Adds "e" and "v1" to "vN". Throws std::invalid_argument when the query already has one of them.
std::string AddEventQueries2Uri(std::string_view uri, std::string eventName, const EventValues& values);

size_t Length(std::string_view text);
// At most maxLen characters, the suffix included.
std::string TruncateText(std::string_view text, size_t maxLen, std::string_view suffix);
// Full pieces, then the rest, which is there even when it is empty.
std::vector<std::string> SplitStrByPartLen(std::string_view str, size_t partLen);

// "1.25" becomes "1,25" where the device's language writes it so.
std::string LocalizeNumber(std::string_view number);

}  // namespace AnalyticsUtils
