#pragma once

#include "engine/widgets/drop_down.h"
#include "modules/localization/system_language.h"
#include "modules/pool/recycler.h"

// The cheat pad's tabs for checking the layouts and translations of the consent and account-deletion windows.

// A tab that switches the language of the open windows, and then closes the pad.
class LanguageCheatView : public KSRecycler {
public:
    Handle<DropDown> languageDropdown;

protected:
    explicit LanguageCheatView(std::vector<SystemLanguage> languages) : languages(std::move(languages)) {}

    void OnActivated() override;
    void OnDeactivated() override { subscriptions.Clear(); }

private:
    void SelectLanguage(int index);

    const std::vector<SystemLanguage> languages;
};

class AccountDeletionCheatView final : public LanguageCheatView {
public:
    static constexpr char kTemplate[] = "AccountDeletionCheatView";

    AccountDeletionCheatView();
};

// Also opens any consent window.
class KSConsentCheatView final : public LanguageCheatView {
public:
    static constexpr char kTemplate[] = "KSConsentCheatView";

    KSConsentCheatView();

    // In the order of KSConsentBehaviour::WindowType.
    Handle<DropDown> windowDropdown;

private:
    void OnActivated() override;
    static void SelectWindow(int index);
};

void RegisterWindowCheatTemplates();
// Start-up hook: each tab is on the pad for as long as its windows' root is active.
void OfferWindowCheatTabs();
