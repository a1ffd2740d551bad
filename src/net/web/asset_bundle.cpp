/*
 * Packs named resources into a FlexBuffers map, unpacks such a map again, and keeps one packed
 * bundle per url on disk. Find gives back what Keep wrote only if the stored hash equals the
 * wanted one. The file name depends on the url alone, so a new version takes the place of the old.
 */
#include "net/web/asset_bundle.h"

#include <flatbuffers/flexbuffers.h>

#include "engine/base/console.h"
#include "engine/io/files.h"
#include "engine/loop/application.h"
#include "platform/util/encoding.h"

namespace VantorModule::Network {
namespace {

// The file holds the hash and then the bundle.
std::filesystem::path CacheFile(std::string_view url) {
    return Application::DataFolder() / "bundles" / Encoding::ToHex(Encoding::Md5(url));
}

std::string AsBytes(BundleHash hash) { return {hash.begin(), hash.end()}; }

}  // namespace

std::optional<AssetBundle> AssetBundle::Unpack(std::string_view bytes) {
    const std::vector<uint8_t> buffer(bytes.begin(), bytes.end());
    // Verified first, since the FlexBuffers accessors follow offsets in the data without checking
    // them.
    if (!flexbuffers::VerifyBuffer(buffer.data(), buffer.size()) || !flexbuffers::GetRoot(buffer).IsMap())
        return std::nullopt;

    const flexbuffers::Map map = flexbuffers::GetRoot(buffer).AsMap();
    AssetBundle bundle;
    for (size_t i = 0; i < map.size(); ++i) {
        // One value of another type rejects the whole bundle, not just that entry.
        if (!map.Values()[i].IsBlob()) return std::nullopt;
        const flexbuffers::Blob content = map.Values()[i].AsBlob();
        bundle.resources[map.Keys()[i].AsKey()].assign(content.data(), content.data() + content.size());
    }
    return bundle;
}

std::string AssetBundle::Pack() const {
    flexbuffers::Builder builder;
    builder.Map([&] {
        for (const auto& [name, content] : resources) {
            builder.Key(name);
            builder.Blob(content.data(), content.size());
        }
    });
    builder.Finish();
    return {builder.GetBuffer().begin(), builder.GetBuffer().end()};
}

std::optional<AssetBundle> BundleCache::Find(std::string_view url, BundleHash hash) {
    const std::string kept = Files::Read(CacheFile(url)).value_or("");
    // A missing file reads as empty text, which cannot start with 16 hash bytes, so it ends like
    // another version: nothing found. The packed bundle begins at byte 16.
    return kept.starts_with(AsBytes(hash)) ? AssetBundle::Unpack(kept.substr(hash.size())) : std::nullopt;
}

void BundleCache::Keep(std::string_view url, BundleHash hash, const AssetBundle& bundle) {
    if (!Files::Write(CacheFile(url), AsBytes(hash) + bundle.Pack())) Console::Warning("Cannot keep a bundle");
}

}  // namespace VantorModule::Network
