#include "engine/draw/paint/atlas.h"

#include <fmt/format.h>
#include <zstd.h>

#include <atomic>
#include <nlohmann/json.hpp>
#include <set>
#include <unordered_map>

#include "engine/base/console.h"
#include "engine/draw/paint/color_math.h"
#include "engine/draw/paint/shelves.h"
#include "engine/io/resources.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

// A sprite's edge is repeated this far around it on a shared page, so that no sample mixes in a neighbour.
constexpr int kMargin = 4;
constexpr int kLongestSharedSide = 248;
// For large sprites that are out of sight.
constexpr size_t kMostIdleBytes = 8 << 20;
// A small sprite unseen for this long gives its room on the shared pages back, so that they hold what the game shows
// now and not all that it has shown.
constexpr double kLongestIdleSeconds = 60;
// Before a new page is opened, the sprites unseen for longest make room, if they have been unseen this long.
constexpr double kShortestIdleSeconds = 2;

using Index = std::map<std::string, AtlasSprite, std::less<>>;

struct Upload {
    AtlasPictures pictures;
    // One or the other.
    std::optional<Shelves::Place> shelved;
    std::unique_ptr<GlTexture> ownTexture;
    int lastFrame = 0;
    double lastSeen = 0;
};

struct Uploads {
    Shelves shared{GlTexture::Format::Rgba};
    std::unordered_map<const AtlasSprite*, Upload> bySprite;
    int frame = 0;
    bool hasLoaded = false;
};

AtlasSprite ReadSprite(const std::string& name, const nlohmann::json& entry) {
    const auto length = [&](const char* key, int index) {
        return entry.at(key).at(index).get<float>() / kSpriteUnitsPerWorldUnit;
    };
    SpriteInfo info{.size = {length("size", 0), length("size", 1)}};
    if (entry.contains("border"))
        info.border = {length("border", 0), length("border", 1), length("border", 2), length("border", 3)};

    const int width = entry.at("pixels").at(0), height = entry.at("pixels").at(1);
    AtlasSprite sprite{info, fmt::format("sprites/{}.pixels", name), width, height};
    if (entry.contains("hasHalf"))
        sprite.half = std::make_unique<AtlasSprite>(
            AtlasSprite{info, fmt::format("sprites/{}.half.pixels", name), width / 2, height / 2});
    return sprite;
}

Index ReadIndex() {
    const auto json = nlohmann::json::parse(Resources::Require("sprites/index.json"));
    Index index;
    for (const auto& [name, entry] : json.items()) index[name] = ReadSprite(name, entry);
    return index;
}

const Index& TheIndex() {
    static const Index index = ReadIndex();
    return index;
}

Uploads& TheUploads() {
    static Uploads uploads;
    return uploads;
}

// Where one of the Zstandard frames that a file of pixels is made of lies, and where its pixels go.
struct PackedPart {
    std::string_view packed;
    size_t at, size;
};

// Empty when the frames do not make up exactly that many bytes.
std::vector<PackedPart> PartsOf(std::string_view packed, size_t byteCount) {
    std::vector<PackedPart> parts;
    size_t unpacked = 0;
    while (!packed.empty()) {
        const size_t length = ZSTD_findFrameCompressedSize(packed.data(), packed.size());
        const unsigned long long size = ZSTD_getFrameContentSize(packed.data(), packed.size());
        if (ZSTD_isError(length) || size == ZSTD_CONTENTSIZE_UNKNOWN || size == ZSTD_CONTENTSIZE_ERROR ||
            size > byteCount - unpacked)
            return {};
        parts.push_back({packed.substr(0, length), unpacked, size_t(size)});
        packed.remove_prefix(length);
        unpacked += size;
    }
    if (unpacked != byteCount) return {};
    return parts;
}

// A large picture is packed in bands of rows, which are unpacked side by side.
Image ReadPixels(const AtlasSprite& sprite) {
    const std::string packed = Resources::Require(sprite.file);
    // The bands touch their own rows first, side by side.
    Image image = Image::ToOverwrite(sprite.width, sprite.height);
    auto& bytes = image.Bytes();
    const std::vector<PackedPart> parts = PartsOf(packed, bytes.size());
    std::atomic<bool> isWhole = !parts.empty();
    InParallel(parts.size(), [&](size_t index) {
        const auto& [part, at, size] = parts[index];
        if (ZSTD_decompress(&bytes[at], size, part.data(), part.size()) != size) isWhole = false;
    });
    if (!isWhole) throw Resources::Missing(sprite.file);
    return image;
}

PixelBox MiddleOf(const AtlasSprite& sprite) {
    const auto& [size, border] = sprite.info;
    const Vec2 density = Vec2(sprite.width, sprite.height) / size;
    const int left = border.left * density.x, right = border.right * density.x;
    const int top = border.top * density.y, bottom = border.bottom * density.y;
    return {left, top, sprite.width - left - right, sprite.height - top - bottom};
}

// Neither the frame being made nor the one on screen shows it.
bool IsIdleFor(const Upload& upload, double seconds) {
    return upload.lastFrame + 1 < TheUploads().frame && Time::Unscaled() - upload.lastSeen >= seconds;
}

void GiveRoomBack(const AtlasSprite* sprite) {
    auto& [shared, bySprite, frame, hasLoaded] = TheUploads();
    const auto found = bySprite.find(sprite);
    if (found->second.shelved) shared.Remove(*found->second.shelved);
    bySprite.erase(found);
}

// Sprites last seen together go by name. The table's own order follows where they lie in memory, and what goes first
// decides where later sprites are put, which shows at their edges: the same play must draw the same pixels.
template <typename When>
using InTurn = std::map<std::pair<When, std::string_view>, const AtlasSprite*>;

template <typename When>
void AddInTurn(InTurn<When>& turns, When when, const AtlasSprite* sprite) {
    turns.emplace(std::pair(when, std::string_view(sprite->file)), sprite);
}

void MakeRoomFor(int width, int height) {
    auto& [shared, bySprite, frame, hasLoaded] = TheUploads();
    if (shared.HasRoomFor(width, height)) return;
    InTurn<double> unseenLongestFirst;
    for (const auto& [sprite, upload] : bySprite)
        if (upload.shelved && IsIdleFor(upload, kShortestIdleSeconds))
            AddInTurn(unseenLongestFirst, upload.lastSeen, sprite);
    for (const auto& [turn, sprite] : unseenLongestFirst) {
        if (shared.HasRoomFor(width, height)) return;
        GiveRoomBack(sprite);
    }
}

// The pixels come with their margin.
void Shelve(const Image& padded, Upload& upload) {
    MakeRoomFor(padded.Width(), padded.Height());
    const auto& [page, box] =
        upload.shelved.emplace(TheUploads().shared.Add(padded.Width(), padded.Height(), padded.Bytes().data()));
    upload.pictures.whole = Picture::Of(
        page, {box.x + kMargin, box.y + kMargin, padded.Width() - 2 * kMargin, padded.Height() - 2 * kMargin});
}

bool IsShared(const AtlasSprite& sprite) { return std::max(sprite.width, sprite.height) <= kLongestSharedSide; }

}  // namespace

// A sprite's pixels and what is known of them, as they go to the graphics driver.
struct Atlas::Unpacked {
    // With the margin around it, when it goes on a shared page.
    Image pixels;
    PixelTraits whole, middle;
};

namespace {

using Atlas::Unpacked;

// Touches nothing but the sprite's file, so that it may run on any thread.
Unpacked Unpack(const AtlasSprite& sprite) {
    Image image = ReadPixels(sprite);
    Unpacked unpacked{.whole = TraitsOf(image, WholeOf(image))};
    const PixelBox middle = MiddleOf(sprite);
    const bool hasBorder = middle.width != sprite.width || middle.height != sprite.height;
    unpacked.middle = hasBorder ? TraitsOf(image, middle) : unpacked.whole;
    unpacked.pixels = IsShared(sprite) ? WithEdgesRepeated(image, kMargin) : std::move(image);
    return unpacked;
}

std::unique_ptr<GlTexture> OwnTextureFor(const AtlasSprite& sprite, const uint8_t* pixels = nullptr) {
    return std::make_unique<GlTexture>(sprite.width, sprite.height, GlTexture::Format::Rgba, pixels);
}

// As it is about to be shown. A large sprite's texture may have been made already, with no pixels yet.
Upload Load(const AtlasSprite& sprite, const Unpacked& unpacked, std::unique_ptr<GlTexture> ownTexture = nullptr) {
    const Image& pixels = unpacked.pixels;
    TheUploads().hasLoaded = true;
    Upload upload{.lastFrame = TheUploads().frame, .lastSeen = Time::Unscaled()};
    Picture& whole = upload.pictures.whole;
    if (IsShared(sprite)) {
        Shelve(pixels, upload);
    } else {
        if (ownTexture)
            ownTexture->Write(WholeOf(pixels), pixels.Bytes().data());
        else
            ownTexture = OwnTextureFor(sprite, pixels.Bytes().data());
        upload.ownTexture = std::move(ownTexture);
        whole = Picture::Of(*upload.ownTexture, WholeOf(pixels));
    }

    whole.traits = unpacked.whole;
    if (whole.traits.flatColor) {
        // Sampled in its centre alone, it keeps hard edges however far it is stretched.
        whole.uvOrigin = whole.Uv(Pivot::Center);
        whole.uvSpan = {};
    }
    upload.pictures.middle = unpacked.middle;
    return upload;
}

}  // namespace

const AtlasSprite& AtlasSprite::VersionFor(Vec2 pixels) const {
    return half && pixels.x < half->width + 1 && pixels.y < half->height + 1 ? *half : *this;
}

const AtlasSprite* Atlas::Find(std::string_view name) {
    const auto found = TheIndex().find(name);
    return found == TheIndex().end() ? nullptr : &found->second;
}

const AtlasSprite* Atlas::FindOrReport(std::string_view name) {
    static std::set<std::string> reported;
    if (name.empty()) return nullptr;
    const AtlasSprite* sprite = Find(name);
    if (!sprite && reported.emplace(name).second) Console::Error(fmt::format("There is no sprite \"{}\"", name));
    return sprite;
}

const AtlasPictures& Atlas::PicturesOf(const AtlasSprite& sprite) {
    auto& [shared, bySprite, frame, hasLoaded] = TheUploads();
    auto found = bySprite.find(&sprite);
    if (found == bySprite.end()) found = bySprite.emplace(&sprite, Load(sprite, Unpack(sprite))).first;
    found->second.lastFrame = frame;
    found->second.lastSeen = Time::Unscaled();
    return found->second.pictures;
}

namespace {

std::vector<const AtlasSprite*> MissingOf(std::span<const AtlasSprite* const> sprites) {
    const auto& bySprite = TheUploads().bySprite;
    std::vector<const AtlasSprite*> missing;
    std::set<const AtlasSprite*> listed;
    for (const AtlasSprite* sprite : sprites)
        if (!bySprite.contains(sprite) && listed.insert(sprite).second) missing.push_back(sprite);
    return missing;
}

}  // namespace

Atlas::Preparation::Preparation(std::span<const AtlasSprite* const> sprites)
    : missing(MissingOf(sprites)), unpacked(missing.size()), unpacking(missing.size(), [this](size_t index) {
          try {
              unpacked[index] = Unpack(*missing[index]);
          } catch (const std::exception&) {
              // Painting it reads it again, and reports the fault where it shows.
          }
      }) {}

Atlas::Preparation::~Preparation() = default;

void Atlas::Preparation::Finish() {
    // The graphics driver takes a while to make a large texture, which it does while the helpers read the pixels.
    std::vector<std::unique_ptr<GlTexture>> ownTextures(missing.size());
    for (size_t index = 0; index < missing.size(); ++index)
        if (!IsShared(*missing[index])) ownTextures[index] = OwnTextureFor(*missing[index]);
    unpacking.Finish();
    auto& bySprite = TheUploads().bySprite;
    for (size_t index = 0; index < missing.size(); ++index)
        if (unpacked[index] && !bySprite.contains(missing[index]))
            bySprite.emplace(missing[index], Load(*missing[index], *unpacked[index], std::move(ownTextures[index])));
    unpacked.clear();
}

const Image& Atlas::PixelsOf(const AtlasSprite& sprite) {
    static std::map<const AtlasSprite*, Image> images;
    if (!images.contains(&sprite)) images[&sprite] = Unpremultiplied(ReadPixels(sprite));
    return images[&sprite];
}

void Atlas::EndFrame() {
    auto& [shared, bySprite, frame, hasLoaded] = TheUploads();
    std::vector<const AtlasSprite*> longIdle;
    // The latest first.
    InTurn<int> idleByRecency;
    for (const auto& [sprite, upload] : bySprite) {
        if (upload.shelved && IsIdleFor(upload, kLongestIdleSeconds)) longIdle.push_back(sprite);
        if (upload.ownTexture && upload.lastFrame != frame) AddInTurn(idleByRecency, -upload.lastFrame, sprite);
    }
    for (const AtlasSprite* sprite : longIdle) GiveRoomBack(sprite);

    size_t keptBytes = 0;
    for (const auto& [turn, sprite] : idleByRecency) {
        const size_t bytes = size_t(sprite->width) * sprite->height * kBytesPerPixel;
        // The latest stays whatever its size: it may be only blinking.
        if (keptBytes == 0 || keptBytes + bytes <= kMostIdleBytes)
            keptBytes += bytes;
        else
            bySprite.erase(sprite);
    }
    // A frame that brought no new sprite has time to spare for the page that the next new ones will need.
    if (!std::exchange(hasLoaded, false)) shared.MakeSpare();
    ++frame;
}

void Atlas::ReleasePages() { TheUploads() = {}; }

}  // namespace engine
