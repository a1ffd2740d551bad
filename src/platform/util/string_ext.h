#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Kestrova::StringExt {

enum class TextEncoding { Utf8, Ascii };

std::string Base64Encode(std::string_view src, TextEncoding enc = TextEncoding::Utf8);
std::optional<std::string> Base64Decode(std::string_view src, TextEncoding enc = TextEncoding::Utf8);
// Judged by its look alone, blanks around it aside.
bool IsBase64String(std::string_view s);

// Whether the whole text matches, without regard to case: "*" stands for any run of characters and "?" for one.
bool Like(std::string_view str, std::string_view wildcard);

}  // namespace Kestrova::StringExt
