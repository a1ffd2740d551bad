#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// What the codecs throw for input that they cannot read.
struct CodecError : std::runtime_error {
    using runtime_error::runtime_error;
};

// Throws CodecError.
std::string DecodeBase64(std::string_view text);

// AES-128-CBC as the sync gateway speaks it: the 16 bytes of the setting "sync.key" are both key and IV.
// Everything here throws CodecError, also for a key of another length.
namespace Crypto {

// Gives Base64.
std::string EncryptWithAES(std::string_view dataText);
// Encrypts the Base64 text of the bytes.
std::string EncryptWithAES(const std::vector<uint8_t>& data);
std::string DecryptWithAES(std::string_view base64Encrypted);

// With the cipher as bytes. A byte-order mark in the plain text selects its encoding; the result is UTF-8.
std::string EncryptWithAES(std::string_view dataText, std::string_view key, std::string_view iv);
std::string DecryptWithAES(std::string_view encrypted, std::string_view key, std::string_view iv);

const std::string& Key();
inline const std::string& IV() { return Key(); }
void SetKeyIV(std::string newKIV);

}  // namespace Crypto
