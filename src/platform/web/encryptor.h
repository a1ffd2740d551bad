#pragma once

#include <optional>
#include <string>
#include <string_view>

// The cipher that the publisher's servers speak, under the setting "encryptor.key", which is also the IV.
namespace Kestrova::Encryptor {

// Base64. Empty, with an error in the log, when the setting is not a key of 16 characters.
std::string Encrypt(std::string_view s);
std::optional<std::string> Decrypt(std::string_view s);

// Base64 of the characters XOR those of the repeated key. Hides nothing from anyone who looks.
std::string EncodeWithKey(std::string_view text, std::string_view key);

}  // namespace Kestrova::Encryptor

namespace Encryptor = Kestrova::Encryptor;
