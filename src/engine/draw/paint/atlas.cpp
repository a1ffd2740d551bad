#include "engine/draw/paint/atlas.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <set>
#include <unordered_map>

#include "engine/base/console.h"
#include "engine/io/resources.h"

namespace engine {
namespace {

struct Index {
    std::vector<std::string> pageNames;
    std::map<std::string, AtlasSprite, std::less<>> sprites;
};

struct Uploads {
    std::vector<std::unique_ptr<GlTexture>> pages;
    std::unordered_map<const AtlasSprite*, AtlasPictures> pictures;
};

AtlasSprite ReadSprite(const nlohmann::json& entry) {
    const auto length = [&](const char* key, int index) {
        return entry.at(key).at(index).get<float>() / kSpriteUnitsPerWorldUnit;
    };
    const auto& rect = entry.at("rect");
    AtlasSprite sprite{.info = {.size = {length("size", 0), length("size", 1)}},
                       .page = entry.at("page"),
                       .box = {rect.at(0), rect.at(1), rect.at(2), rect.at(3)}};
    if (entry.contains("border"))
        sprite.info.border = {length("border", 0), length("border", 1), length("border", 2), length("border", 3)};
    return sprite;
}

Index ReadIndex() {
    const auto json = nlohmann::json::parse(Resources::Require("sprites/index.json"));
    Index index{.pageNames = json.at("pages")};
    for (const auto& [name, entry] : json.at("sprites").items()) index.sprites[name] = ReadSprite(entry);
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

bool LiesWithin(PixelBox box, const Image& image) {
    return box.x >= 0 && box.y >= 0 && box.width > 0 && box.height > 0 && box.width <= image.Width() - box.x &&
           box.height <= image.Height() - box.y;
}

Image ReadPage(size_t page) {
    const std::string& name = TheIndex().pageNames.at(page);
    auto image = Image::DecodePng(Resources::Require(name));
    if (!image) throw Resources::Missing(name);
    for (const auto& [spriteName, sprite] : TheIndex().sprites)
        if (sprite.page == page && !LiesWithin(sprite.box, *image))
            throw std::runtime_error(fmt::format("The sprite \"{}\" lies outside {}", spriteName, name));
    return std::move(*image);
}

PixelBox MiddleOf(const AtlasSprite& sprite) {
    const auto& [size, border] = sprite.info;
    const PixelBox& box = sprite.box;
    const Vec2 density = Vec2(box.width, box.height) / size;
    const int left = border.left * density.x, right = border.right * density.x;
    const int top = border.top * density.y, bottom = border.bottom * density.y;
    return {box.x + left, box.y + top, box.width - left - right, box.height - top - bottom};
}

void Upload(size_t page) {
    const Image image = ReadPage(page);
    const GlTexture& texture = *TheUploads().pages.emplace_back(
        std::make_unique<GlTexture>(image.Width(), image.Height(), GlTexture::Format::Rgba, image.Bytes().data()));
    for (const auto& [name, sprite] : TheIndex().sprites) {
        if (sprite.page != page) continue;
        Picture whole = Picture::Of(texture, sprite.box, TraitsOf(image, sprite.box));
        const bool isUniform = whole.traits.flatColor.has_value();
        if (isUniform) {
            // Sampled in its centre alone, it keeps hard edges however far it is stretched.
            whole.uvOrigin = whole.Uv(Pivot::Center);
            whole.uvSpan = {};
        }
        const PixelBox middle = MiddleOf(sprite);
        const bool hasBorder = middle.width != sprite.box.width || middle.height != sprite.box.height;
        TheUploads().pictures[&sprite] = {whole, hasBorder ? TraitsOf(image, middle) : whole.traits};
    }
}

}  // namespace

const AtlasSprite* Atlas::Find(std::string_view name) {
    const auto found = TheIndex().sprites.find(name);
    return found == TheIndex().sprites.end() ? nullptr : &found->second;
}

const AtlasSprite* Atlas::FindOrReport(std::string_view name) {
    static std::set<std::string> reported;
    if (name.empty()) return nullptr;
    const AtlasSprite* sprite = Find(name);
    if (!sprite && reported.emplace(name).second) Console::Error(fmt::format("There is no sprite \"{}\"", name));
    return sprite;
}

const AtlasPictures& Atlas::PicturesOf(const AtlasSprite& sprite) {
    if (!TheUploads().pictures.contains(&sprite)) Upload(sprite.page);
    return TheUploads().pictures.at(&sprite);
}

const Image& Atlas::PixelsOf(const AtlasSprite& sprite) {
    // Kept, because reading a whole page again would cost several frames.
    static std::map<const AtlasSprite*, Image> cutOuts;
    if (!cutOuts.contains(&sprite)) cutOuts[&sprite] = Unpremultiplied(CutOut(ReadPage(sprite.page), sprite.box));
    return cutOuts[&sprite];
}

void Atlas::ReleasePages() { TheUploads() = {}; }

}  // namespace engine
