/*
 * Turns JSON lists into the plain structs that the caches store, and puts a Material's finish on a
 * label. Each FromJson takes its list through EntriesOf and builds one struct per entry that is
 * left. Optional fields fall back to defaults, while an entry without its name throws and ends the
 * whole load.
 */
#include "modules/caches/cache_assets.h"

#include <nlohmann/json.hpp>

#include "engine/draw/sprite.h"
#include "modules/json/json_resource.h"

namespace {

using Json = nlohmann::ordered_json;

// A missing key gives an empty list, but a key that holds null throws, as null is no array. Nulls
// inside the array are dropped: [null, "a"] becomes ["a"].
std::vector<Json> EntriesOf(const Json& asset, const char* list) {
    auto entries = asset.value(list, Json::array()).get<std::vector<Json>>();
    std::erase(entries, Json());
    return entries;
}

// The fallback serves an absent key; a null under the key still goes to ColorFromJson.
Color ColorOr(const Json& json, const char* name, Color fallback) {
    return json.contains(name) ? ColorFromJson(json.at(name)) : fallback;
}

Material ToMaterial(const Json& json) {
    // Without the key both offsets are 0. An array of one number throws, and numbers after the
    // second are ignored.
    const auto offset = json.value("shadowOffset", std::array<float, 2>{});
    return {.name = json.at("name"),
            .outlineWidth = json.value("outlineWidth", 0.f),
            .outlineColor = ColorOr(json, "outlineColor", Color::Black()),
            .shadowOffset = {offset[0], offset[1]},
            .shadowColor = ColorOr(json, "shadowColor", Color::Clear())};
}

GUIStyle ToGUIStyle(const Json& json) {
    GUIStyle style{.name = json.at("name"), .background = json.value("background", "")};
    // The fallbacks are what a fresh TextStyle holds, so the JSON changes just the fields it
    // names.
    style.text.font = json.value("font", style.text.font);
    style.text.size = json.value("fontSize", style.text.size);
    style.text.color = ColorOr(json, "textColor", style.text.color);
    return style;
}

}  // namespace

std::optional<SpriteAsset> SpriteAtlas::GetSprite(std::string_view spriteName) const {
    if (std::ranges::count(sprites, spriteName) == 0) return std::nullopt;
    return SpriteAsset{std::string(spriteName)};
}

void Material::ApplyTo(Label& label) const {
    // Starting from the label's own style keeps its font, size and colour. The outline and shadow
    // are overwritten even by defaults, so a material without an outline removes the label's.
    TextStyle style = label.Style();
    style.outlineWidth = outlineWidth;
    style.outlineColor = outlineColor;
    style.shadowOffset = shadowOffset;
    style.shadowColor = shadowColor;
    label.SetStyle(std::move(style));
}

SpriteCacheScriptable SpriteCacheScriptable::FromJson(const Json& json) {
    SpriteCacheScriptable asset;
    for (const Json& atlas : EntriesOf(json, "atlases"))
        asset.atlases.push_back({atlas.at("name"), atlas.at("sprites")});
    // Loose sprites are checked against the engine here; the names inside an atlas are taken as
    // written.
    for (const std::string name : EntriesOf(json, "sprites"))
        if (SpriteInfo::Find(name)) asset.sprites.push_back({name});
    return asset;
}

MaterialCacheScriptable MaterialCacheScriptable::FromJson(const Json& json) {
    MaterialCacheScriptable asset;
    for (const Json& entry : EntriesOf(json, "materials")) asset.materials.push_back(ToMaterial(entry));
    return asset;
}

GUIStyleCacheScriptable GUIStyleCacheScriptable::FromJson(const Json& json) {
    GUIStyleCacheScriptable asset;
    for (const Json& entry : EntriesOf(json, "guiStyles")) asset.guiStyles.push_back(ToGUIStyle(entry));
    return asset;
}

FontAssetCacheScriptable FontAssetCacheScriptable::FromJson(const Json& json) {
    FontAssetCacheScriptable asset;
    // With both keys present "fonts" is read, even when it is empty. The asset borrows the
    // engine's font pointer and does not own it.
    for (const std::string name : EntriesOf(json, json.contains("fonts") ? "fonts" : "fontAssets"))
        if (const Font* font = Font::Find(name)) asset.fontAssets.push_back({name, font});
    return asset;
}
