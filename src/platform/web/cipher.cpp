#include "platform/web/cipher.h"

#include <openssl/evp.h>

#include <memory>

#include "platform/util/encoding.h"

namespace VantorPlatform::Core::Security::Cipher {
namespace {

constexpr size_t kBlockSize = 16;

enum class Direction { Decrypt, Encrypt };

const EVP_CIPHER* AesFor(std::string_view key) {
    switch (key.size()) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: return nullptr;
    }
}

std::optional<std::string> Run(Direction direction, std::string_view input, std::string_view key, std::string_view IV) {
    const auto bytesOf = [](std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); };
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    if (!context || !AesFor(key) || IV.size() != kBlockSize) return std::nullopt;

    std::string output(input.size() + kBlockSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int body = 0, tail = 0;
    const bool isDone = EVP_CipherInit_ex(context.get(), AesFor(key), nullptr, bytesOf(key), bytesOf(IV),
                                          direction == Direction::Encrypt) &&
                        EVP_CipherUpdate(context.get(), out, &body, bytesOf(input), static_cast<int>(input.size())) &&
                        EVP_CipherFinal_ex(context.get(), out + body, &tail);
    if (!isDone) return std::nullopt;
    output.resize(body + tail);
    return output;
}

}  // namespace

std::optional<std::string> EncryptBytes(std::string_view bytes, std::string_view key, std::string_view IV) {
    return Run(Direction::Encrypt, bytes, key, IV);
}

std::optional<std::string> DecryptBytes(std::string_view bytes, std::string_view key, std::string_view IV) {
    return Run(Direction::Decrypt, bytes, key, IV);
}

std::optional<std::string> Encrypt(std::string_view plainText, std::string_view key, std::string_view IV) {
    const auto bytes = EncryptBytes(plainText, key, IV);
    return bytes ? std::optional(Encoding::ToBase64(*bytes)) : std::nullopt;
}

std::optional<std::string> Decrypt(std::string_view cipherText, std::string_view key, std::string_view IV) {
    const auto bytes = Encoding::FromBase64(cipherText);
    return bytes ? DecryptBytes(*bytes, key, IV) : std::nullopt;
}

}  // namespace VantorPlatform::Core::Security::Cipher
