/*
 * Answers look-ups by name with pointers into the caches' own maps. Materials, styles and fonts
 * are simply found or reported. Sprites are also taken from the atlases on demand: FindSprite
 * copies a hit into the cache, and SpriteCacheManager notes which atlas gave it, so that Remove
 * can take both away.
 */
#include "modules/caches/cache_managers.h"

#include <fmt/format.h>

#include "engine/base/console.h"

namespace VantorModule::ResourceCacheSystem {
namespace {

template <class Asset>
const Asset* FindOrReport(const AssetsByName<Asset>& cache, std::string_view kind, std::string_view name) {
    const Asset* asset = cache.Find(name);
    if (!asset) Console::Error(fmt::format("<color=red>CANNOT FIND {}: {}</color>", kind, name));
    return asset;
}

}  // namespace

const SpriteAsset* FindSprite(AssetsByName<SpriteAsset>& cache, std::span<const SpriteAtlas> atlases,
                              std::string_view name,
                              const std::function<void(const SpriteAtlas&, const SpriteAsset&)>& found) {
    // A cached name skips the atlases and the callback, so a sprite is noted for its atlas just
    // once while it stays cached.
    if (const SpriteAsset* cached = cache.Find(name)) return cached;
    for (const SpriteAtlas& atlas : atlases) {
        const auto sprite = atlas.GetSprite(name);
        if (!sprite) continue;
        if (found) found(atlas, *sprite);
        cache.Add({*sprite});
        // The local sprite ends with this call, so the result must point to the cache's copy. Map
        // entries do not move when others are added; the pointer holds until its entry is removed.
        return cache.Find(name);
    }
    Console::Info(fmt::format("<color=red> CANNOT FIND SPRITE: {}</color>", name));
    return nullptr;
}

void SpriteCacheManager::Add(const Scriptable& scriptable) {
    spriteCache.Add(scriptable.sprites);
    for (const SpriteAtlas& atlas : scriptable.atlases) {
        // Atlases added a moment ago are searched too, so a name repeated within one list also
        // throws.
        if (FindAtlas(atlas) != atlases.end()) throw DuplicateKey(atlas.name);
        atlases.push_back(atlas);
    }
}

void SpriteCacheManager::Remove(const Scriptable& scriptable) {
    spriteCache.Remove(scriptable.sprites);
    for (const SpriteAtlas& atlas : scriptable.atlases) {
        const auto known = FindAtlas(atlas);
        if (known == atlases.end()) continue;
        // If atlas "a" has served "x", removing "a" also drops "x", and the next look-up of "x"
        // searches the remaining atlases. An atlas that has served nothing has no record, and
        // extract gives an empty handle.
        if (const auto found = atlasCache.extract(atlas.name)) spriteCache.Remove(found.mapped());
        atlases.erase(known);
    }
}

const SpriteAsset* SpriteCacheManager::GetSprite(std::string_view name) {
    return FindSprite(spriteCache, atlases, name, [this](const SpriteAtlas& atlas, const SpriteAsset& sprite) {
        atlasCache[atlas.name].push_back(sprite);
    });
}

std::vector<SpriteAtlas>::iterator SpriteCacheManager::FindAtlas(const SpriteAtlas& atlas) {
    // The name alone decides, so Remove works with a list whose atlas holds other sprites.
    return std::ranges::find(atlases, atlas.name, &SpriteAtlas::name);
}

const Material* MaterialCacheManager::GetMaterial(std::string_view name) const {
    return FindOrReport(materialCache, "MATERIAL", name);
}

const GUIStyle* GUIStyleCacheManager::GetGUIStyle(std::string_view name) const {
    return FindOrReport(guiStyleCache, "GUISTYLE", name);
}

const FontAsset* FontAssetCacheManager::GetFontAsset(std::string_view name) const {
    return FindOrReport(fontCache, "FONT ASSET", name);
}

}  // namespace VantorModule::ResourceCacheSystem
