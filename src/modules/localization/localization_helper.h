#pragma once

#include <memory>
#include <stdexcept>

#include "modules/caches/cache_assets.h"
#include "modules/localization/localization_manager.h"

struct LocalizationHelperInitializedException : std::logic_error {
    LocalizationHelperInitializedException() : logic_error("ILocalizationManager already initialized") {}
};

// The front of the one localization manager.
namespace LocalizationHelper {

// Without one, installs a LoadAllLocalizationManager, which is empty until Initialize.
ILocalizationManager& Manager();
// Throws LocalizationHelperInitializedException when there is one already.
void SetManager(std::unique_ptr<ILocalizationManager> manager);

inline void Initialize() { Manager().Initialize(); }
inline SystemLanguage GetLanguage() { return Manager().GetLanguage(); }
inline void ChangeLanguage(SystemLanguage language) { Manager().ChangeLanguage(language); }
inline void AddListener(ILocalizationListener& listener) { Manager().AddListener(listener); }
inline void RemoveListener(ILocalizationListener& listener) { Manager().RemoveListener(listener); }
inline std::string GetString(std::string_view key) { return Manager().GetString(key); }
inline std::optional<std::string> TryGetString(std::string_view key) { return Manager().TryGetString(key); }

// The cached asset that the key's text names; null for a blank text and for an unknown name.
const FontAsset* GetFont(std::string_view key);
const Material* GetMaterial(std::string_view key);
const SpriteAsset* GetSprite(std::string_view key);

}  // namespace LocalizationHelper
