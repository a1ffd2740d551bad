#include "platform/web/encryptor.h"

#include "device/settings.h"
#include "engine/base/strings.h"
#include "platform/diagnostics/debugger.h"
#include "platform/util/encoding.h"
#include "platform/web/cipher.h"

namespace Kestrova::Encryptor {
namespace {

std::string Key() { return device::Settings::Text("encryptor.key"); }

}  // namespace

std::string Encrypt(std::string_view s) {
    const auto encrypted = Cipher::Encrypt(s, Key(), Key());
    if (!encrypted) Debugger::Error("Encryptor: the setting encryptor.key must have 16 ASCII characters");
    return encrypted.value_or("");
}

std::optional<std::string> Decrypt(std::string_view s) { return Cipher::Decrypt(s, Key(), Key()); }

std::string EncodeWithKey(std::string_view text, std::string_view key) {
    Debugger::AssertNotEmpty(text, "Encryptor.EncodeWithKey text");
    if (!Debugger::AssertNotEmpty(key, "Encryptor.EncodeWithKey key")) return {};

    const std::u32string mask = Strings::Decode(key);
    std::string bytes;
    for (const char32_t character : Strings::Decode(text))
        bytes += static_cast<char>(character ^ mask[bytes.size() % mask.size()]);
    return Encoding::ToBase64(bytes);
}

}  // namespace Kestrova::Encryptor
