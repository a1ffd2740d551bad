#pragma once

#include <functional>
#include <map>
#include <span>
#include <stdexcept>

#include "modules/caches/cache_assets.h"

// Assets by their exact names. A look-up that finds nothing logs that and gives null.
namespace VantorModule::ResourceCacheSystem {

// A cache was given a name that it holds already. What was added before it stays.
struct DuplicateKey : std::invalid_argument {
    explicit DuplicateKey(const std::string& name) : invalid_argument("The cache already holds " + name) {}
};

template <class Asset>
class AssetsByName {
public:
    void Add(const std::vector<Asset>& list) {
        for (const Asset& asset : list)
            if (!assets.emplace(asset.name, asset).second) throw DuplicateKey(asset.name);
    }
    void Remove(const std::vector<Asset>& list) {
        for (const Asset& asset : list) assets.erase(asset.name);
    }
    const Asset* Find(std::string_view name) const {
        const auto found = assets.find(name);
        return found == assets.end() ? nullptr : &found->second;
    }

private:
    std::map<std::string, Asset, std::less<>> assets;
};

// The cached sprite of that name, else the first that the atlases have, in their order: that one joins the cache and
// is passed to `found` with its atlas. Null where none has it, with a line in the log; a miss is not remembered.
const SpriteAsset* FindSprite(AssetsByName<SpriteAsset>& cache, std::span<const SpriteAtlas> atlases,
                              std::string_view name,
                              const std::function<void(const SpriteAtlas&, const SpriteAsset&)>& found = nullptr);

// A sprite listed by itself wins over one in an atlas, and an earlier atlas over a later one.
class SpriteCacheManager {
public:
    using Scriptable = SpriteCacheScriptable;

    void Add(const Scriptable& scriptable);
    void Remove(const Scriptable& scriptable);
    const SpriteAsset* GetSprite(std::string_view name);

private:
    std::vector<SpriteAtlas>::iterator FindAtlas(const SpriteAtlas& atlas);

    std::vector<SpriteAtlas> atlases;
    // By the name of the atlas: what it gave the cache, to be forgotten with it.
    std::map<std::string, std::vector<SpriteAsset>, std::less<>> atlasCache;
    AssetsByName<SpriteAsset> spriteCache;
};

class MaterialCacheManager {
public:
    using Scriptable = MaterialCacheScriptable;

    void Add(const Scriptable& scriptable) { materialCache.Add(scriptable.materials); }
    void Remove(const Scriptable& scriptable) { materialCache.Remove(scriptable.materials); }
    const Material* GetMaterial(std::string_view name) const;

private:
    AssetsByName<Material> materialCache;
};

class GUIStyleCacheManager {
public:
    using Scriptable = GUIStyleCacheScriptable;

    void Add(const Scriptable& scriptable) { guiStyleCache.Add(scriptable.guiStyles); }
    const GUIStyle* GetGUIStyle(std::string_view name) const;

private:
    AssetsByName<GUIStyle> guiStyleCache;
};

class FontAssetCacheManager {
public:
    using Scriptable = FontAssetCacheScriptable;

    void Add(const Scriptable& scriptable) { fontCache.Add(scriptable.fontAssets); }
    void Remove(const Scriptable& scriptable) { fontCache.Remove(scriptable.fontAssets); }
    const FontAsset* GetFontAsset(std::string_view name) const;

private:
    AssetsByName<FontAsset> fontCache;
};

}  // namespace VantorModule::ResourceCacheSystem
