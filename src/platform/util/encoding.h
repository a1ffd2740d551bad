#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "device/guid.h"

// Bytes as text, digests and random ids. Bytes are held in std::string.
namespace Encoding {

inline constexpr char kBase64Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string ToBase64(std::string_view bytes);
// White space is skipped; anything else that is not Base64 gives nothing.
std::optional<std::string> FromBase64(std::string_view text);
// Lower-case digits.
std::string ToHex(std::string_view bytes);
// One byte a character, "?" for those beyond ASCII.
std::string ToAscii(std::string_view utf8);

// The 16 bytes of the digest. For ids, not for security.
std::string Md5(std::string_view bytes);
using device::NewGuid;

}  // namespace Encoding
