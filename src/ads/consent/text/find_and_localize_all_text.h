#pragma once

#include "engine/draw/label.h"
#include "modules/caches/cache_assets.h"
#include "modules/localization/localization_manager.h"

// The consent module's own string table, the resource "KSConsentLocalization".
class CustomLocalizationManager final : public BaseLocalizationManager {
public:
    CustomLocalizationManager() { Initialize(); }

    void Initialize() override;
    std::optional<std::string> TryGetEnglishString(std::string_view key) const;
};

// The typefaces of one language's consent texts, and the look of their outlined texts. Chinese, Japanese and Korean
// each take their own region's forms of the characters that they share; every other language is written in the game's
// own typefaces.
class KSConsentFontLoader {
public:
    explicit KSConsentFontLoader(SystemLanguage language);
    // The fonts go once no label shows them.
    void Dispose();

    std::shared_ptr<const Font> DefaultAsset, BoldAsset;
    std::optional<Material> OutlineMaterial;
};

// Puts every label on and below its object into the device's language, whenever it is activated. A label's key is the
// name of its object: see AddLocalizedLabel. A blank label, or one whose key the table lacks, is left alone, and
// English stands in for a missing translation. "{0}" becomes the company's name.
class FindAndLocalizeAllText final : public Component, public ILocalizationListener {
public:
    void ReloadAll(SystemLanguage language);
    static void ApplyLocalizedText(Label& label, const KSConsentFontLoader& fontLoader, std::string_view message);
    void OnChangeLanguage(SystemLanguage oldLanguage, SystemLanguage newLanguage) override;
    void Dispose();

    // Those of the current language and of English, from the last reload until the next or the end.
    std::optional<KSConsentFontLoader> fontLoader, englishFontLoader;
    CustomLocalizationManager customLocalizationManager;

protected:
    void OnActivated() override;
    void OnDeactivated() override { customLocalizationManager.RemoveListener(*this); }
    void OnDestroyed() override { Dispose(); }

private:
    // Gives the label back the font that it was laid out with before it is localized, so that its weight holds in
    // every language: Chinese, Japanese and Korean write bold and regular texts in one face.
    void RestoreDesignedFont(Label& label);

    std::vector<std::pair<Handle<Label>, std::string>> designedFonts;
};

// Gives a label its key, which it also shows until it is localized.
Label& SetLocalizationKey(Label& label, const std::string& key);
Label& AddLocalizedLabel(SceneObject& parent, const std::string& key, Place at, const TextStyle& type);
