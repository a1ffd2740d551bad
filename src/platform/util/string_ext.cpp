#include "platform/util/string_ext.h"

#include "engine/base/strings.h"
#include "platform/util/encoding.h"

namespace Kestrova::StringExt {
namespace {

std::string InEncoding(std::string_view text, TextEncoding enc) {
    return enc == TextEncoding::Ascii ? Encoding::ToAscii(text) : std::string(text);
}

}  // namespace

std::string Base64Encode(std::string_view src, TextEncoding enc) { return Encoding::ToBase64(InEncoding(src, enc)); }

std::optional<std::string> Base64Decode(std::string_view src, TextEncoding enc) {
    const auto bytes = Encoding::FromBase64(src);
    if (!bytes) return std::nullopt;
    return InEncoding(*bytes, enc);
}

bool IsBase64String(std::string_view s) {
    const std::string text = Strings::Trim(s);
    const std::string padding = text.substr(std::min(text.find_first_not_of(Encoding::kBase64Digits), text.size()));
    return text.size() % 4 == 0 && std::string_view("===").starts_with(padding);
}

bool Like(std::string_view str, std::string_view wildcard) {
    const std::u32string text = Strings::Decode(Strings::ToLower(str));
    const std::u32string pattern = Strings::Decode(Strings::ToLower(wildcard));

    // On a mismatch the latest star takes one more character, and the match goes on from there.
    std::optional<size_t> afterStar;
    size_t starEnd = 0, inPattern = 0;
    for (size_t inText = 0; inText < text.size();) {
        const bool hasMore = inPattern < pattern.size();
        if (hasMore && pattern[inPattern] == U'*') {
            afterStar = ++inPattern;
            starEnd = inText;
        } else if (hasMore && (pattern[inPattern] == U'?' || pattern[inPattern] == text[inText])) {
            ++inPattern;
            ++inText;
        } else if (afterStar) {
            inPattern = *afterStar;
            inText = ++starEnd;
        } else {
            return false;
        }
    }
    return pattern.find_first_not_of(U'*', inPattern) == std::u32string::npos;
}

}  // namespace Kestrova::StringExt
