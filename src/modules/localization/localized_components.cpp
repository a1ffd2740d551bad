#include "modules/localization/localized_components.h"

#include "engine/base/strings.h"
#include "modules/localization/localization_helper.h"
#include "platform/diagnostics/debugger.h"

void LocalizedComponent::OnActivated() {
    ReloadAll();
    LocalizationHelper::AddListener(*this);
}

void LocalizedComponent::OnDeactivated() { LocalizationHelper::RemoveListener(*this); }

void LocalizationText::OnCreated() {
    label = Object().Get<Label>();
    if (!Debugger::Assert(bool(label), ObjectName() + " has no label to localize")) return;
    if (textKey.empty()) textKey = ObjectName();
    if (fontKey.empty()) fontKey = label->Style().font;
}

void LocalizationText::Initialize() {
    label = Object().Get<Label>();
    if (!label) return;
    textKey = label->Text();
    fontKey = label->Style().font;
}

void LocalizationText::ReloadAll() {
    if (!label) return;
    ReloadText();
    if (const FontAsset* font = LocalizationHelper::GetFont(fontKey)) label->SetFont(*font->font);
    if (fontMaterialKey.empty()) return;
    if (const Material* material = LocalizationHelper::GetMaterial(fontMaterialKey)) material->ApplyTo(*label);
}

void LocalizationText::ReloadText() {
    if (skipChangeText || textKey == kNoText) return;
    const std::string text = LocalizationHelper::GetString(textKey);
    if (!text.empty()) label->SetText(Strings::Replace(text, "\\n", "\n"));
}

void LocalizationSpriteRenderer::OnCreated() {
    sprite = Object().Get<Sprite>();
    if (!Debugger::Assert(bool(sprite), ObjectName() + " has no sprite to localize")) return;
    if (spriteKey.empty()) spriteKey = sprite->SpriteName();
}

void LocalizationSpriteRenderer::ReloadAll() {
    if (!sprite) return;
    if (const SpriteAsset* picture = LocalizationHelper::GetSprite(spriteKey)) sprite->SetSprite(picture->name);
}
