#pragma once

#include "modules/caches/cache_managers.h"
#include "platform/util/singleton.h"

namespace Utility {

// Finds sprites by name among those that its scene gave it: the loose ones first, then the atlases in their order.
class SpriteCacheManager final : public SingletonComponent<SpriteCacheManager> {
public:
    // Throws DuplicateKey for two loose sprites of one name.
    void Init() override { spriteCache.Add(sprites); }
    // Null, with a line in the log, for an unknown name.
    const SpriteAsset* GetSprite(std::string_view spriteName) {
        return VantorModule::ResourceCacheSystem::FindSprite(spriteCache, atlases, spriteName);
    }

    std::vector<SpriteAtlas> atlases;
    std::vector<SpriteAsset> sprites;

private:
    VantorModule::ResourceCacheSystem::AssetsByName<SpriteAsset> spriteCache;
};

}  // namespace Utility
