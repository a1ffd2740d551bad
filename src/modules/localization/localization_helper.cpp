#include "modules/localization/localization_helper.h"

#include "engine/base/strings.h"
#include "modules/caches/cache_helpers.h"

namespace LocalizationHelper {
namespace {

using namespace VantorModule::ResourceCacheSystem;

std::unique_ptr<ILocalizationManager> installed;

template <class Cache>
auto GetAsset(std::string_view key) {
    const std::string name = GetString(key);
    return Strings::Trim(name).empty() ? nullptr : Cache::Get(name);
}

}  // namespace

ILocalizationManager& Manager() {
    if (!installed) installed = std::make_unique<LoadAllLocalizationManager>();
    return *installed;
}

void SetManager(std::unique_ptr<ILocalizationManager> manager) {
    if (installed) throw LocalizationHelperInitializedException();
    installed = std::move(manager);
}

const FontAsset* GetFont(std::string_view key) { return GetAsset<FontAssetCacheSystem::FontAssetCacheHelper>(key); }
const Material* GetMaterial(std::string_view key) { return GetAsset<MaterialCacheHelper>(key); }
const SpriteAsset* GetSprite(std::string_view key) { return GetAsset<SpriteCacheHelper>(key); }

}  // namespace LocalizationHelper
