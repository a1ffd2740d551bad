#include "sprite_files.h"

#include <zstd.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace art {
namespace {

constexpr int CompressionLevel = 9;
constexpr std::size_t BytesPerBand = 256 << 10;
constexpr int FewestPixelsToHalve = 1024 * 1024;

bool HasHalf(const Image& image) { return image.width * image.height >= FewestPixelsToHalve; }

void WriteFile(const fs::path& path, const std::string& content) {
    std::ofstream file(path, std::ios::binary);
    if (!(file << content).flush()) throw std::runtime_error("cannot write " + path.string());
}

// Zstandard unpacks several times as fast as PNG, which lets the game read a sprite in the frame that first shows it.
// A large one is packed in bands of rows, each a frame of its own, which the game unpacks side by side.
std::string Compressed(const Image& image) {
    const auto bytes = image.Rgba(Alpha::Premultiplied);
    const std::size_t rowBytes = std::size_t(image.width) * 4;
    const std::size_t bandBytes = std::max<std::size_t>(1, BytesPerBand / rowBytes) * rowBytes;
    std::string packed;
    for (std::size_t start = 0; start < bytes.size(); start += bandBytes) {
        const std::size_t length = std::min(bandBytes, bytes.size() - start);
        std::string band(ZSTD_compressBound(length), '\0');
        const std::size_t size =
            ZSTD_compress(band.data(), band.size(), bytes.data() + start, length, CompressionLevel);
        if (ZSTD_isError(size)) throw std::runtime_error(ZSTD_getErrorName(size));
        packed.append(band, 0, size);
    }
    return packed;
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
