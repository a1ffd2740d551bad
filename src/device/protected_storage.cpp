/*
 * Keeps named secrets together in one encrypted file, with its random key in a second file beside
 * it. Reading a secret loads and decrypts them all; changing one also encrypts them all again and
 * rewrites the file. Load and Store are the only ways to the secrets file apart from Clear, which
 * removes both files. Secrets that cannot be decrypted are set aside, and the storage goes on as
 * if empty.
 */
#include "device/protected_storage.h"

#include <openssl/evp.h>

#include <map>
#include <nlohmann/json.hpp>

#include "device/base/journal.h"
#include "device/guid.h"
#include "engine/base/console.h"
#include "engine/io/files.h"
#include "engine/loop/application.h"

namespace device {
namespace {

// In bytes. Twelve is OpenSSL's default nonce length for GCM; any other would have to be set on
// the context first.
constexpr size_t kKeySize = 32, kNonceSize = 12, kTagSize = 16;

using Secrets = std::map<std::string, std::string>;

enum class Direction { Open, Seal };

unsigned char* BytesOf(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

// AES-256-GCM in place. Sealing fills the tag; opening checks it.
bool RunGcm(Direction direction, std::string key, std::string nonce, std::string& data, std::string& tag) {
    // Frees the context on every way out.
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owned(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* context = owned.get();
    const bool isSealing = direction == Direction::Seal;
    int written = 0;
    // Stops at the first step that fails. The order is fixed: opening needs the tag before the
    // final step, which compares it, while sealing has a tag only after that step. GCM's output is
    // as long as its input, so the data can be overwritten in place. After a failure the data is
    // no longer usable.
    return context && EVP_CipherInit_ex(context, EVP_aes_256_gcm(), nullptr, BytesOf(key), BytesOf(nonce), isSealing) &&
           EVP_CipherUpdate(context, BytesOf(data), &written, BytesOf(data), static_cast<int>(data.size())) &&
           (isSealing || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) > 0) &&
           EVP_CipherFinal_ex(context, BytesOf(data) + written, &written) &&
           (!isSealing || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()) > 0);
}

// The nonce, the tag, then the encrypted secrets.
std::optional<std::string> Seal(const Secrets& secrets, const std::string& key) {
    // Each sealing needs a new nonce, because GCM loses its protection when one is used twice with
    // the same key.
    const std::string nonce = SecureRandomBytes(kNonceSize);
    std::string data, tag(kTagSize, '\0');
    nlohmann::json::to_cbor(secrets, data);
    if (!RunGcm(Direction::Seal, key, nonce, data, tag)) return std::nullopt;
    // Unseal cuts at the same places: the nonce is bytes 0 to 11, the tag 12 to 27, and the data
    // follows.
    return nonce + tag + data;
}

std::optional<Secrets> Unseal(const std::string& sealed, const std::string& key) {
    // Anything under 28 bytes cannot hold the nonce and the tag, and substr throws when it starts
    // beyond the end.
    if (sealed.size() < kNonceSize + kTagSize) return std::nullopt;
    std::string tag = sealed.substr(kNonceSize, kTagSize), data = sealed.substr(kNonceSize + kTagSize);
    // A wrong key or a changed byte fails here, before anything is parsed.
    if (!RunGcm(Direction::Open, key, sealed.substr(0, kNonceSize), data, tag)) return std::nullopt;
    return nlohmann::json::from_cbor(data).get<Secrets>();
}

class DesktopProtectedStorage final : public ProtectedStorage {
public:
    std::optional<std::string> Read(const std::string& name) override {
        const Secrets secrets = Load();
        const auto found = secrets.find(name);
        if (found == secrets.end()) return std::nullopt;
        return found->second;
    }

    bool Write(const std::string& name, const std::string& secret) override {
        // Only the name is recorded, not the secret.
        Journal::Record("protectedStorage.write", {name});
        Secrets secrets = Load();
        secrets[name] = secret;
        return Store(secrets);
    }

    bool Remove(const std::string& name) override {
        Journal::Record("protectedStorage.remove", {name});
        Secrets secrets = Load();
        // Removing what is not there succeeds without writing.
        return secrets.erase(name) == 0 || Store(secrets);
    }

    void Clear() override {
        Journal::Record("protectedStorage.clear");
        // A missing file is no error, and failing to remove one does not stop the other. The next
        // write makes a new key.
        for (const auto& path : {KeyPath(), SecretsPath()}) {
            std::error_code error;
            std::filesystem::remove(path, error);
            if (error) Console::Error("Could not remove " + path.string() + ": " + error.message());
        }
    }

private:
    static std::filesystem::path KeyPath() { return Application::DataFolder() / "protected.key"; }
    static std::filesystem::path SecretsPath() { return Application::DataFolder() / "protected.bin"; }

    static std::optional<std::string> StoredKey() {
        const auto key = Files::Read(KeyPath());
        // A key of the wrong length counts as none.
        return key && key->size() == kKeySize ? key : std::nullopt;
    }

    // Reuses the stored key if there is one. A new key is saved before anything is sealed with it;
    // if that fails there is none, since secrets sealed with a lost key could not be opened again.
    static std::optional<std::string> KeyForWriting() {
        if (const auto key = StoredKey()) return key;
        const std::string key = SecureRandomBytes(kKeySize);
        if (!Files::Write(KeyPath(), key, Files::Access::OwnerOnly)) return std::nullopt;
        return key;
    }

    static Secrets Load() {
        const auto sealed = Files::Read(SecretsPath());
        // No file yet is the normal start, without a warning.
        if (!sealed) return {};
        if (const auto key = StoredKey())
            if (const auto secrets = Unseal(*sealed, *key)) return *secrets;
        Console::Warning("The protected storage cannot be read and is set aside");
        // Reached when the key is missing or does not open the file. The caller goes on with no
        // secrets, and a Store that follows writes a new file.
        Files::SetAside(SecretsPath());
        return {};
    }

    static bool Store(const Secrets& secrets) {
        const auto key = KeyForWriting();
        const auto sealed = key ? Seal(secrets, *key) : std::nullopt;
        if (sealed && Files::Write(SecretsPath(), *sealed, Files::Access::OwnerOnly)) return true;
        Console::Error("The protected storage could not be written");
        return false;
    }
};

}  // namespace

ProtectedStorage& ProtectedStorage::Get() {
    static DesktopProtectedStorage storage;
    return storage;
}

}  // namespace device
