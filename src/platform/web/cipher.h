#pragma once

#include <optional>
#include <string>
#include <string_view>

// AES in CBC mode with PKCS#7 padding. The key has 16, 24 or 32 bytes and the IV 16; other sizes give nothing, and so
// does a cipher text that is malformed or badly padded.
namespace VantorPlatform::Core::Security::Cipher {

std::optional<std::string> EncryptBytes(std::string_view bytes, std::string_view key, std::string_view IV);
std::optional<std::string> DecryptBytes(std::string_view bytes, std::string_view key, std::string_view IV);

// The same with the cipher text in Base64.
std::optional<std::string> Encrypt(std::string_view plainText, std::string_view key, std::string_view IV);
std::optional<std::string> Decrypt(std::string_view cipherText, std::string_view key, std::string_view IV);

}  // namespace VantorPlatform::Core::Security::Cipher

namespace Cipher = VantorPlatform::Core::Security::Cipher;
