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

void SpriteCacheManager::Add(const Scriptable& scriptable) {
    spriteCache.Add(scriptable.sprites);
    for (const SpriteAtlas& atlas : scriptable.atlases) {
        if (FindAtlas(atlas) != atlasCache.end()) throw DuplicateKey(atlas.name);
        atlasCache.push_back({atlas});
    }
}

void SpriteCacheManager::Remove(const Scriptable& scriptable) {
    spriteCache.Remove(scriptable.sprites);
    for (const SpriteAtlas& atlas : scriptable.atlases) {
        const auto known = FindAtlas(atlas);
        if (known == atlasCache.end()) continue;
        spriteCache.Remove(known->found);
        atlasCache.erase(known);
    }
}

const SpriteAsset* SpriteCacheManager::GetSprite(std::string_view name) {
    if (const SpriteAsset* cached = spriteCache.Find(name)) return cached;
    for (auto& [atlas, found] : atlasCache) {
        const auto sprite = atlas.GetSprite(name);
        if (!sprite) continue;
        found.push_back(*sprite);
        spriteCache.Add({*sprite});
        return spriteCache.Find(name);
    }
    Console::Info(fmt::format("<color=red> CANNOT FIND SPRITE: {}</color>", name));
    return nullptr;
}

std::vector<SpriteCacheManager::KnownAtlas>::iterator SpriteCacheManager::FindAtlas(const SpriteAtlas& atlas) {
    return std::ranges::find_if(atlasCache, [&](const KnownAtlas& known) { return known.atlas.name == atlas.name; });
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
