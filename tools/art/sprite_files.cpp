#include "sprite_files.h"

#include <zstd.h>

#include <fstream>
#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace art {
namespace {

constexpr int CompressionLevel = 9;
constexpr int FewestPixelsToHalve = 1024 * 1024;

bool HasHalf(const Image& image) { return image.width * image.height >= FewestPixelsToHalve; }

void WriteFile(const fs::path& path, const std::string& content) {
    std::ofstream file(path, std::ios::binary);
    if (!(file << content).flush()) throw std::runtime_error("cannot write " + path.string());
}

// Zstandard unpacks several times as fast as PNG, which lets the game read a sprite in the frame that first shows it.
std::string Compressed(const Image& image) {
    const auto bytes = image.Rgba(Alpha::Premultiplied);
    std::string packed(ZSTD_compressBound(bytes.size()), '\0');
    const std::size_t size = ZSTD_compress(packed.data(), packed.size(), bytes.data(), bytes.size(), CompressionLevel);
    if (ZSTD_isError(size)) throw std::runtime_error(ZSTD_getErrorName(size));
    return packed.substr(0, size);
}

}  // namespace

void WritePixels(const Sprite& sprite, const fs::path& folder) {
    WriteFile(folder / (sprite.name + ".pixels"), Compressed(sprite.image));
    if (HasHalf(sprite.image)) WriteFile(folder / (sprite.name + ".half.pixels"), Compressed(sprite.image.Halved()));
}

void WriteIndex(const std::vector<Sprite>& sprites, const fs::path& folder) {
    nlohmann::json index;
    for (const Sprite& sprite : sprites) {
        auto& entry = index[sprite.name];
        entry["pixels"] = {sprite.image.width, sprite.image.height};
        entry["size"] = sprite.size;
        if (sprite.border) entry["border"] = *sprite.border;
        if (HasHalf(sprite.image)) entry["hasHalf"] = true;
    }
    WriteFile(folder / "index.json", index.dump() + '\n');
}

}  // namespace art
