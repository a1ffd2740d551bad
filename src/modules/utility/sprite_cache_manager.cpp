#include "modules/utility/sprite_cache_manager.h"

#include <fmt/format.h>

#include "engine/base/console.h"

const SpriteAsset* Utility::SpriteCacheManager::GetSprite(std::string_view spriteName) {
    if (const SpriteAsset* cached = spriteCache.Find(spriteName)) return cached;
    for (const SpriteAtlas& atlas : atlases) {
        if (const auto found = atlas.GetSprite(spriteName)) {
            spriteCache.Add({*found});
            return spriteCache.Find(spriteName);
        }
    }
    Console::Info(fmt::format("<color=red> CANNOT FIND SPRITE: {}</color>", spriteName));
    return nullptr;
}
