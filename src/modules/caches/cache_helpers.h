#pragma once

#include "modules/caches/cache_managers.h"
#include "platform/tasks/async_utility.h"

namespace VantorModule::ResourceCacheSystem {

void ReportUninitializedCache(std::string_view scriptableName);

// The static front of one cache, which exists from its first load or addition on.
template <class Manager, auto lookUp>
class CacheHelper {
public:
    using Scriptable = typename Manager::Scriptable;

    // Replaces the cache, unless the list is empty or holds a name twice.
    static void InitializeManually(const std::vector<Scriptable>& scriptables) {
        if (scriptables.empty()) return;
        Manager built;
        for (const Scriptable& scriptable : scriptables) built.Add(scriptable);
        manager = std::move(built);
    }

    // Null, with a line in the log, when there is no such asset or no cache.
    static auto Get(std::string_view name) {
        if (!manager) ReportUninitializedCache(Scriptable::kName);
        return manager ? ((*manager).*lookUp)(name) : nullptr;
    }

    static inline std::optional<Manager> manager;

protected:
    static void Add(const Scriptable& scriptable) { (manager ? *manager : manager.emplace()).Add(scriptable); }
    static void Remove(const Scriptable& scriptable) {
        if (manager) manager->Remove(scriptable);
    }
};

struct SpriteCacheHelper : CacheHelper<SpriteCacheManager, &SpriteCacheManager::GetSprite> {
    static void AddSpriteCacheScriptable(const Scriptable& scriptable) { Add(scriptable); }
    static void RemoveSpriteCacheScriptable(const Scriptable& scriptable) { Remove(scriptable); }
};

struct MaterialCacheHelper : CacheHelper<MaterialCacheManager, &MaterialCacheManager::GetMaterial> {
    static void AddMaterialCacheScriptable(const Scriptable& scriptable) { Add(scriptable); }
    static void RemoveMaterialCacheScriptable(const Scriptable& scriptable) { Remove(scriptable); }
};

struct GUIStyleCacheHelper : CacheHelper<GUIStyleCacheManager, &GUIStyleCacheManager::GetGUIStyle> {};

namespace ResourcesCacheHelper {

// Loads those three caches from their resources: one a frame when progress is wanted, else all at once.
Task<> InitializeAsync(Progress progress = {});

}  // namespace ResourcesCacheHelper

}  // namespace VantorModule::ResourceCacheSystem

namespace FontAssetCacheSystem {

using VantorModule::ResourceCacheSystem::CacheHelper, VantorModule::ResourceCacheSystem::FontAssetCacheManager;

struct FontAssetCacheHelper : CacheHelper<FontAssetCacheManager, &FontAssetCacheManager::GetFontAsset> {
    static constexpr char AutoLoadKey[] = "autoLoadFontAsset";

    // Start-up hook, before the first scene: loads the cache's resource unless the module configuration says no.
    static void InitializeOnLoad();

    static void AddFontAssetCacheScriptable(const Scriptable& scriptable) { Add(scriptable); }
    static void RemoveFontAssetCacheScriptable(const Scriptable& scriptable) { Remove(scriptable); }
};

}  // namespace FontAssetCacheSystem
