#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace VantorModule::Network {

// Resources that are downloaded together. On the wire, a FlexBuffers map from names to blobs.
struct AssetBundle {
    // Empty for bytes that are no such map.
    static std::optional<AssetBundle> Unpack(std::string_view bytes);
    std::string Pack() const;

    std::map<std::string, std::string> resources;
};

// A bundle's version.
using BundleHash = std::array<uint8_t, 16>;

// The latest version of each downloaded bundle, in the data folder.
namespace BundleCache {
std::optional<AssetBundle> Find(std::string_view url, BundleHash hash);
void Keep(std::string_view url, BundleHash hash, const AssetBundle& bundle);
}  // namespace BundleCache

}  // namespace VantorModule::Network
