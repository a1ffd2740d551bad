#pragma once

#include "modules/localization/localization_string.h"

// A listener removes itself before it is destroyed.
class ILocalizationListener {
public:
    virtual ~ILocalizationListener() = default;
    virtual void OnChangeLanguage(SystemLanguage oldLanguage, SystemLanguage newLanguage) = 0;
};

class ILocalizationManager {
public:
    virtual ~ILocalizationManager() = default;

    virtual void Initialize() = 0;
    virtual SystemLanguage GetLanguage() const = 0;
    virtual void ChangeLanguage(SystemLanguage language) = 0;
    virtual void AddListener(ILocalizationListener& listener) = 0;
    virtual void RemoveListener(ILocalizationListener& listener) = 0;
    // As in LocalizationString, in the current language.
    virtual std::string GetString(std::string_view key) const = 0;
    virtual std::optional<std::string> TryGetString(std::string_view key) const = 0;
};

// Keeps the player's language, the device's until one is chosen, and a table that a subclass fills.
class BaseLocalizationManager : public ILocalizationManager {
public:
    BaseLocalizationManager();

    void Initialize() override { OnChangeLanguage(SystemLanguage::Unknown, currentLanguage); }
    SystemLanguage GetLanguage() const override { return currentLanguage; }
    // Saves the choice.
    void ChangeLanguage(SystemLanguage language) override;
    void AddListener(ILocalizationListener& listener) override { listeners.push_back(&listener); }
    void RemoveListener(ILocalizationListener& listener) override;
    std::string GetString(std::string_view key) const override;
    std::optional<std::string> TryGetString(std::string_view key) const final;

protected:
    virtual void OnChangeLanguage(SystemLanguage oldLanguage, SystemLanguage newLanguage);
    // The running game writes nothing when the language changes; a subclass may.
    virtual void LogChangeLanguage() const {}

    LocalizationString localizationString;

private:
    SystemLanguage currentLanguage;
    std::vector<ILocalizationListener*> listeners;
};

// Loads the resource folder "Localization": its JSON arrays as tables, and its JSON objects as the cache assets that
// their member "type" names.
class LoadAllLocalizationManager : public BaseLocalizationManager {
public:
    void Initialize() override;
};

// Never tells its listeners.
class LoadOnlyLocalizationManager : public BaseLocalizationManager {
protected:
    void OnChangeLanguage(SystemLanguage, SystemLanguage) override {}
};
