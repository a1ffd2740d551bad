#include "modules/localization/localization_manager.h"

#include <nlohmann/json.hpp>

#include "engine/io/prefs.h"
#include "engine/io/resources.h"
#include "modules/caches/cache_helpers.h"
#include "modules/json/json_resource.h"

namespace {

using Json = nlohmann::ordered_json;
using namespace VantorModule::ResourceCacheSystem;
using FontAssetCacheSystem::FontAssetCacheHelper;

constexpr char kLanguageKey[] = "VANTORMODULE_LOCALIZATION_LANGUAGE";

// Each kind has an older name too.
void AddToItsCache(const Json& asset) {
    const std::string type = asset.value("type", "");
    if (type == FontAssetCacheScriptable::kName || type == "FontCacheInfo")
        FontAssetCacheHelper::AddFontAssetCacheScriptable(FontAssetCacheScriptable::FromJson(asset));
    else if (type == MaterialCacheScriptable::kName || type == "MaterialCacheInfo")
        MaterialCacheHelper::AddMaterialCacheScriptable(MaterialCacheScriptable::FromJson(asset));
    else if (type == SpriteCacheScriptable::kName || type == "SpriteCacheInfo")
        SpriteCacheHelper::AddSpriteCacheScriptable(SpriteCacheScriptable::FromJson(asset));
}

}  // namespace

BaseLocalizationManager::BaseLocalizationManager()
    : currentLanguage(SystemLanguage{Prefs::GetInt(kLanguageKey, static_cast<int>(Languages::OfDevice()))}) {}

void BaseLocalizationManager::ChangeLanguage(SystemLanguage language) {
    if (language == currentLanguage) return;
    const SystemLanguage old = std::exchange(currentLanguage, language);
    Prefs::SetInt(kLanguageKey, static_cast<int>(language));
    Prefs::Save();
    OnChangeLanguage(old, language);
    LogChangeLanguage();
}

void BaseLocalizationManager::RemoveListener(ILocalizationListener& listener) {
    if (const auto found = std::ranges::find(listeners, &listener); found != listeners.end()) listeners.erase(found);
}

std::string BaseLocalizationManager::GetString(std::string_view key) const {
    return localizationString.GetString(GetLanguage(), key);
}

std::optional<std::string> BaseLocalizationManager::TryGetString(std::string_view key) const {
    return localizationString.TryGetString(GetLanguage(), key);
}

void BaseLocalizationManager::OnChangeLanguage(SystemLanguage oldLanguage, SystemLanguage newLanguage) {
    if (oldLanguage == newLanguage) return;
    for (const auto snapshot = listeners; ILocalizationListener * listener : snapshot)
        if (std::ranges::count(listeners, listener) > 0) listener->OnChangeLanguage(oldLanguage, newLanguage);
}

void LoadAllLocalizationManager::Initialize() {
    for (const std::string& name : Resources::List("Localization")) {
        ReadJsonResource(name, [this](const Json& json) {
            if (json.is_array())
                localizationString.LoadStringInfosFromJson(json.dump());
            else
                AddToItsCache(json);
        });
    }
    BaseLocalizationManager::Initialize();
}
