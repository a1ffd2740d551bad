#include "ads/consent/text/find_and_localize_all_text.h"

#include "ads/consent/consent_behaviour.h"
#include "engine/base/strings.h"
#include "engine/io/resources.h"
#include "platform/diagnostics/debugger.h"
#include "style/text.h"

void CustomLocalizationManager::Initialize() {
    const auto table = Resources::Read("KSConsentLocalization");
    if (Debugger::Assert(table.has_value(), "CustomLocalizationManager.LoadResources textAsset is null"))
        localizationString.LoadStringInfosFromJson(*table);
    BaseLocalizationManager::Initialize();
}

std::optional<std::string> CustomLocalizationManager::TryGetEnglishString(std::string_view key) const {
    return localizationString.TryGetString(SystemLanguage::English, key);
}

KSConsentFontLoader::KSConsentFontLoader(SystemLanguage language) {
    using enum SystemLanguage;
    // Dense scripts clog in the heavy weights.
    const bool isDense = language == Chinese || language == Japanese || language == Korean;
    DefaultAsset = Font::Find(style::Body().font);
    BoldAsset = isDense ? DefaultAsset : Font::Find(style::Heading().font);
    Debugger::Assert(DefaultAsset, "KSConsentFontLoader.KSConsentFontLoader DefaultAsset is null");
    Debugger::Assert(BoldAsset, "KSConsentFontLoader.KSConsentFontLoader BoldAsset is null");
}

void FindAndLocalizeAllText::OnActivated() {
    const SystemLanguage language = Languages::OfDevice();
    customLocalizationManager.AddListener(*this);
    if (customLocalizationManager.GetLanguage() == language) ReloadAll(language);
    customLocalizationManager.ChangeLanguage(language);
}

void FindAndLocalizeAllText::OnChangeLanguage(SystemLanguage oldLanguage, SystemLanguage newLanguage) {
    if (oldLanguage != newLanguage) ReloadAll(newLanguage);
}

void FindAndLocalizeAllText::ReloadAll(SystemLanguage language) try {
    const KSConsentFontLoader fontLoader(language), englishFontLoader(SystemLanguage::English);
    const auto labels = Object().GetAllInChildren<Label>(Search::All);
    Debugger::Assert(!labels.empty(), "FindAndLocalizeAllText.ReloadAll resource.Any() is false");

    for (Label* label : labels) {
        if (Strings::Trim(label->Text()).empty()) continue;
        const std::string& key = label->ObjectName();
        if (const auto text = customLocalizationManager.TryGetString(key); text && !text->empty())
            ApplyLocalizedText(*label, fontLoader, *text);
        else if (const auto english = customLocalizationManager.TryGetEnglishString(key); english && !english->empty())
            ApplyLocalizedText(*label, englishFontLoader, *english);
        if (Strings::Contains(label->Text(), "{0}"))
            label->SetText(KSConsentBehaviour::Instance().Setting().WithCompany(label->Text()));
    }
} catch (const std::exception& error) {
    Debugger::Error("FindAndLocalizeAllText.ReloadAll Exception {0}", error.what());
}

void FindAndLocalizeAllText::ApplyLocalizedText(Label& label, const KSConsentFontLoader& fontLoader,
                                                std::string_view message) {
    const TextStyle type = label.Style();
    const bool isHeavy = type.font == style::Heading().font || type.font == style::Title().font;
    if (const Font* font = isHeavy || type.outlineWidth > 0 ? fontLoader.BoldAsset : fontLoader.DefaultAsset)
        label.SetFont(*font);
    label.SetText(Strings::Replace(message, "\\n", "\n"));
}

Label& SetLocalizationKey(Label& label, const std::string& key) {
    label.Object().SetName(key);
    label.SetText(key);
    return label;
}

Label& AddLocalizedLabel(SceneObject& parent, const std::string& key, Place at, const TextStyle& type) {
    return SetLocalizationKey(style::AddLabel(parent, key, at, type), key);
}
