#pragma once

#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "modules/localization/localization_manager.h"

// Shows its object in the player's language, when activated and at every change of language.
class LocalizedComponent : public Component, public ILocalizationListener {
public:
    virtual void ReloadAll() = 0;
    void OnChangeLanguage(SystemLanguage, SystemLanguage) final { ReloadAll(); }

protected:
    void OnActivated() final;
    void OnDeactivated() final;
};

// For the label of its object.
class LocalizationText final : public LocalizedComponent {
public:
    // As a text key, keeps the label's own text.
    static constexpr char kNoText[] = "__NONE__";

    // Takes the keys from what the label shows now.
    void Initialize();
    void ReloadAll() override;

    bool skipChangeText = false;
    // By default the object's name.
    std::string textKey;
    // By default the name of the label's font.
    std::string fontKey;
    // Empty keeps the label's outline and shadow.
    std::string fontMaterialKey;

protected:
    void OnCreated() override;

private:
    void ReloadText();

    Handle<Label> label;
};

// For the sprite of its object.
class LocalizationSpriteRenderer final : public LocalizedComponent {
public:
    void ReloadAll() override;

    // By default the sprite's name.
    std::string spriteKey;

protected:
    void OnCreated() override;

private:
    Handle<Sprite> sprite;
};

// Sprites serve as the images of controls too.
using LocalizationImage = LocalizationSpriteRenderer;
