/*
 * Translates the labels of a consent window and gives them typefaces that suit the language.
 * Activation sets the device's language on the string table, which leads to ReloadAll either
 * directly or through OnChangeLanguage. ReloadAll loads the fonts of that language and of English,
 * then takes each label in turn: it looks up the text by the object's name, restores the designed
 * font, and applies the new font, outline and text. That order matters, because the weight of a
 * text is recognised by the font the label has at that moment.
 */
#include "ads/consent/text/find_and_localize_all_text.h"

#include "ads/consent/consent_behaviour.h"
#include "engine/base/strings.h"
#include "engine/io/resources.h"
#include "platform/diagnostics/debugger.h"
#include "style/text.h"

void CustomLocalizationManager::Initialize() {
    const auto table = Resources::Read("KSConsentLocalization");
    // Without the resource the table gets no strings, yet the base class is still initialised.
    if (Debugger::Assert(table.has_value(), "CustomLocalizationManager.LoadResources textAsset is null"))
        localizationString.LoadStringInfosFromJson(*table);
    BaseLocalizationManager::Initialize();
}

std::optional<std::string> CustomLocalizationManager::TryGetEnglishString(std::string_view key) const {
    return localizationString.TryGetString(SystemLanguage::English, key);
}

namespace {

// The faces of the resource "fonts/sans-cjk", in the order of the collection that the build copies it from.
constexpr std::string_view kSansJapanese = "sans-cjk#0", kSansKorean = "sans-cjk#1", kSansChinese = "sans-cjk#2";

struct ConsentFonts {
    std::string plain, bold;
    // In ems.
    float outlineWidth;
};

// Dense scripts clog in the heavy weights, so their bold texts keep the regular one, and their outline is thinner, so
// that it leaves the gaps between close strokes open.
ConsentFonts FontsOf(SystemLanguage language) {
    constexpr float kOutline = 0.12f, kDenseOutline = 0.08f;
    const auto dense = [](std::string_view face) {
        return ConsentFonts{std::string(face), std::string(face), kDenseOutline};
    };
    using enum SystemLanguage;
    switch (language) {
        case Chinese:
        case ChineseSimplified: return dense(kSansChinese);
        case Japanese: return dense(kSansJapanese);
        case Korean: return dense(kSansKorean);
        default: return {style::Body().font, style::Heading().font, kOutline};
    }
}

}  // namespace

KSConsentFontLoader::KSConsentFontLoader(SystemLanguage language) {
    const ConsentFonts fonts = FontsOf(language);
    DefaultAsset = Font::Load(fonts.plain);
    BoldAsset = Font::Load(fonts.bold);
    // Named after the bold face, which outlined labels use: for Korean this is "sans-cjk#1
    // outline" with a width of 0.08.
    OutlineMaterial =
        Material{.name = fonts.bold + " outline", .outlineWidth = fonts.outlineWidth, .outlineColor = style::kInk};
    Debugger::Assert(DefaultAsset != nullptr, "KSConsentFontLoader.KSConsentFontLoader DefaultAsset is null");
    Debugger::Assert(BoldAsset != nullptr, "KSConsentFontLoader.KSConsentFontLoader BoldAsset is null");
    Debugger::Assert(OutlineMaterial.has_value(), "KSConsentFontLoader.KSConsentFontLoader OutlineMaterial is null");
}

void KSConsentFontLoader::Dispose() {
    DefaultAsset.reset();
    BoldAsset.reset();
    OutlineMaterial.reset();
    // Has to follow the resets, as a font still held here would count as used.
    Font::UnloadUnused();
}

void FindAndLocalizeAllText::OnActivated() {
    const SystemLanguage language = Languages::OfDevice();
    customLocalizationManager.AddListener(*this);
    // OnChangeLanguage ignores a change to the same language, so a table that already has the
    // device's language needs its reload started here. Otherwise the call below brings it about,
    // which is why the listener is added first.
    if (customLocalizationManager.GetLanguage() == language) ReloadAll(language);
    customLocalizationManager.ChangeLanguage(language);
}

void FindAndLocalizeAllText::OnChangeLanguage(SystemLanguage oldLanguage, SystemLanguage newLanguage) {
    if (oldLanguage != newLanguage) ReloadAll(newLanguage);
}

// An exception ends the loop and is logged: labels already done keep their new text, and the rest
// stay as they were.
void FindAndLocalizeAllText::ReloadAll(SystemLanguage language) try {
    Dispose();
    fontLoader.emplace(language);
    englishFontLoader.emplace(SystemLanguage::English);
    const auto labels = Object().GetAllInChildren<Label>(Search::All);
    Debugger::Assert(!labels.empty(), "FindAndLocalizeAllText.ReloadAll resource.Any() is false");

    for (Label* label : labels) {
        if (Strings::Trim(label->Text()).empty()) continue;
        const std::string& key = label->ObjectName();
        const auto apply = [&](const KSConsentFontLoader& loader, std::string_view message) {
            RestoreDesignedFont(*label);
            ApplyLocalizedText(*label, loader, message);
        };
        // An empty translation counts as a missing one. English text comes with the English fonts,
        // whatever the current language.
        if (const auto text = customLocalizationManager.TryGetString(key); text && !text->empty())
            apply(*fontLoader, *text);
        else if (const auto english = customLocalizationManager.TryGetEnglishString(key); english && !english->empty())
            apply(*englishFontLoader, *english);
        // Looks at the text now on the label, so the name is also filled in where the table had no
        // entry.
        if (Strings::Contains(label->Text(), "{0}"))
            label->SetText(KSConsentBehaviour::Instance().Setting().WithCompany(label->Text()));
    }
} catch (const std::exception& error) {
    Debugger::Error("FindAndLocalizeAllText.ReloadAll Exception {0}", error.what());
}

void FindAndLocalizeAllText::ApplyLocalizedText(Label& label, const KSConsentFontLoader& fontLoader,
                                                std::string_view message) {
    const TextStyle type = label.Style();
    // The style has no flag for weight, so a label is bold when its font is that of a heading or a
    // title.
    const bool isBold = type.font == style::Heading().font || type.font == style::Title().font;
    const bool isOutline = type.outlineWidth > 0;
    // Outlined text takes the bold face even if its own font is regular, to match the material.
    if (const auto& font = isBold || isOutline ? fontLoader.BoldAsset : fontLoader.DefaultAsset) label.SetFont(*font);
    if (isOutline && fontLoader.OutlineMaterial) fontLoader.OutlineMaterial->ApplyTo(label);
    // The table writes a line break as a backslash and an n, which become one real newline here.
    label.SetText(Strings::Replace(message, "\\n", "\n"));
}

void FindAndLocalizeAllText::RestoreDesignedFont(Label& label) {
    // Drops the labels that are gone, so the list does not grow with each window that closes.
    std::erase_if(designedFonts, [](const auto& designed) { return !designed.first; });
    const auto found =
        std::ranges::find(designedFonts, &label, [](const auto& designed) { return designed.first.Get(); });
    // On its first visit a label still has the font it was laid out with, so that font is recorded
    // and nothing needs restoring.
    if (found == designedFonts.end()) {
        designedFonts.emplace_back(label, label.Style().font);
        return;
    }
    TextStyle type = label.Style();
    type.font = found->second;
    label.SetStyle(std::move(type));
}

// Can be called repeatedly, since an empty loader is passed over: each reload starts with it, and
// destruction ends with it.
void FindAndLocalizeAllText::Dispose() {
    for (auto* loader : {&fontLoader, &englishFontLoader}) {
        if (*loader) (*loader)->Dispose();
        loader->reset();
    }
}

Label& SetLocalizationKey(Label& label, const std::string& key) {
    label.Object().SetName(key);
    // The text must not be blank, or ReloadAll would skip the label.
    label.SetText(key);
    return label;
}

Label& AddLocalizedLabel(SceneObject& parent, const std::string& key, Place at, const TextStyle& type) {
    return SetLocalizationKey(style::AddLabel(parent, key, at, type), key);
}
