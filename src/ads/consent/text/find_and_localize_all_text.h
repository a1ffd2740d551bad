#pragma once

#include "engine/draw/label.h"
#include "modules/localization/localization_manager.h"

// The consent module's own string table, the resource "KSConsentLocalization".
class CustomLocalizationManager final : public BaseLocalizationManager {
public:
    CustomLocalizationManager() { Initialize(); }

    void Initialize() override;
    std::optional<std::string> TryGetEnglishString(std::string_view key) const;
};

// The typefaces of one language. Letters that they lack come from the system's fonts.
struct KSConsentFontLoader {
    explicit KSConsentFontLoader(SystemLanguage language);

    const Font *DefaultAsset, *BoldAsset;
};

// Puts every label on and below its object into the device's language, whenever it is activated. A label's key is the
// name of its object: see AddLocalizedLabel. A blank label, or one whose key the table lacks, is left alone, and
// English stands in for a missing translation. "{0}" becomes the company's name.
class FindAndLocalizeAllText final : public Component, public ILocalizationListener {
public:
    void ReloadAll(SystemLanguage language);
    static void ApplyLocalizedText(Label& label, const KSConsentFontLoader& fontLoader, std::string_view message);
    void OnChangeLanguage(SystemLanguage oldLanguage, SystemLanguage newLanguage) override;

    CustomLocalizationManager customLocalizationManager;

protected:
    void OnActivated() override;
    void OnDeactivated() override { customLocalizationManager.RemoveListener(*this); }
};

// Gives a label its key, which it also shows until it is localized.
Label& SetLocalizationKey(Label& label, const std::string& key);
Label& AddLocalizedLabel(SceneObject& parent, const std::string& key, Place at, const TextStyle& type);
