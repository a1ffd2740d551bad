#include "net/codecs/crypto.h"

#include "device/settings.h"
#include "engine/base/strings.h"
#include "platform/util/encoding.h"
#include "platform/web/cipher.h"

using namespace std::string_view_literals;

namespace {

constexpr size_t kKeyLength = 16;
constexpr char32_t kReplacement = 0xFFFD;

struct WideEncoding {
    // As long as one code unit.
    std::string_view mark;
    bool isBigEndian;
};

constexpr WideEncoding kWideEncodings[] = {
    {"\xFF\xFE\0\0"sv, false}, {"\0\0\xFE\xFF"sv, true}, {"\xFF\xFE", false}, {"\xFE\xFF", true}};
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

bool IsSurrogate(char32_t unit, char32_t first) { return unit >= first && unit < first + 0x400; }

std::string FromWide(std::string_view bytes, WideEncoding encoding) {
    const size_t width = encoding.mark.size();
    std::u32string characters;
    for (size_t at = width; at + width <= bytes.size(); at += width) {
        char32_t unit = 0;
        for (size_t i = 0; i < width; ++i)
            unit = unit << 8 | static_cast<uint8_t>(bytes[at + (encoding.isBigEndian ? i : width - 1 - i)]);
        if (IsSurrogate(unit, 0xDC00) && !characters.empty() && IsSurrogate(characters.back(), 0xD800))
            characters.back() = 0x10000 + (characters.back() - 0xD800) * 0x400 + (unit - 0xDC00);
        else
            characters += unit;
    }
    for (char32_t& c : characters)
        if (IsSurrogate(c, 0xD800) || IsSurrogate(c, 0xDC00) || c > 0x10FFFF) c = kReplacement;
    return Strings::Encode(characters);
}

std::string AsText(std::string_view bytes) {
    for (const WideEncoding& encoding : kWideEncodings)
        if (bytes.starts_with(encoding.mark)) return FromWide(bytes, encoding);
    return std::string(bytes.substr(bytes.starts_with(kUtf8Mark) ? kUtf8Mark.size() : 0));
}

std::string OrThrow(std::optional<std::string> result, const char* reason) {
    if (!result) throw CodecError(reason);
    return std::move(*result);
}

std::string& KeyIV() {
    static std::string keyIV = device::Settings::Text("sync.key");
    return keyIV;
}

}  // namespace

std::string DecodeBase64(std::string_view text) {
    return OrThrow(Encoding::FromBase64(text), "The text is not Base64");
}

std::string Crypto::EncryptWithAES(std::string_view dataText) {
    return Encoding::ToBase64(EncryptWithAES(dataText, Key(), IV()));
}

std::string Crypto::EncryptWithAES(const std::vector<uint8_t>& data) {
    return EncryptWithAES(Encoding::ToBase64(std::string(data.begin(), data.end())));
}

std::string Crypto::DecryptWithAES(std::string_view base64Encrypted) {
    return DecryptWithAES(DecodeBase64(base64Encrypted), Key(), IV());
}

std::string Crypto::EncryptWithAES(std::string_view dataText, std::string_view key, std::string_view iv) {
    return OrThrow(Cipher::EncryptBytes(dataText, key, iv), "The key or the IV has the wrong length");
}

std::string Crypto::DecryptWithAES(std::string_view encrypted, std::string_view key, std::string_view iv) {
    return AsText(OrThrow(Cipher::DecryptBytes(encrypted, key, iv), "The bytes cannot be decrypted with this key"));
}

const std::string& Crypto::Key() { return KeyIV(); }

void Crypto::SetKeyIV(std::string newKIV) {
    if (newKIV.size() != kKeyLength) throw CodecError("The key must have 16 bytes");
    KeyIV() = std::move(newKIV);
}
