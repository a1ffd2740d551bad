#include "platform/util/encoding.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/md5.h>

#include "engine/base/strings.h"

namespace Encoding {
namespace {

unsigned char* Writable(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }
const unsigned char* Readable(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }

}  // namespace

std::string ToBase64(std::string_view bytes) {
    // With room for the zero that ends it.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Writable(text), Readable(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    const size_t end = std::min(digits.find_first_not_of(kBase64Digits), digits.size());
    const size_t padding = digits.size() - end;
    if (digits.size() % 4 != 0 || padding > 2 || digits.find_first_not_of('=', end) != std::string::npos)
        return std::nullopt;

    std::string bytes(digits.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Writable(bytes), Readable(digits), static_cast<int>(digits.size())) < 0) return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

std::string ToAscii(std::string_view utf8) {
    std::string ascii;
    for (const char32_t character : Strings::Decode(utf8))
        ascii += character < 0x80 ? static_cast<char>(character) : '?';
    return ascii;
}

std::string Md5(std::string_view bytes) {
    std::string digest(MD5_DIGEST_LENGTH, '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), Writable(digest), nullptr, EVP_md5(), nullptr))
        throw std::runtime_error("MD5 is not available");
    return digest;
}

}  // namespace Encoding
