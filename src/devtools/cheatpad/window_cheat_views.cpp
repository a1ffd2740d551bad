/*
 * Offers cheat tabs while the windows they serve are active, and runs the views under them. The
 * start-up hook turns activation events into adding or removing a tab by its key, and the pad
 * takes the view from the templates registered here. A view that is shown sets up its dropdowns
 * and then listens to them; a choice acts on the windows and closes the pad. Deactivation drops
 * the subscriptions, so a reused view does not react twice.
 */
#include "devtools/cheatpad/window_cheat_views.h"

#include "ads/consent/consent_behaviour.h"
#include "ads/consent/text/find_and_localize_all_text.h"
#include "devtools/cheatpad/cheat_pad_manager.h"
#include "devtools/widgets/form.h"
#include "engine/scene/templates.h"
#include "services/popups/account_deletion_root_popup.h"

using enum SystemLanguage;

namespace {

// Each window that is open has one.
std::vector<FindAndLocalizeAllText*> Localizers() { return SceneObject::FindAll<FindAndLocalizeAllText>(); }

// Removal goes by the key alone, so both calls for a tab must pass the same one.
void SetTabOffered(bool isOffered, const CheatPad::NamedViewCreator& tab, const std::string& removeKey) {
    if (isOffered)
        CheatPadManager::Instance().AddCheatPadView(tab, removeKey, false);
    else
        CheatPadManager::Instance().RemoveCheatPadView(removeKey);
}

void BuildAccountDeletionView(SceneObject& root) {
    root.Add<AccountDeletionCheatView>().languageDropdown = root.Add<Form>().AddDropDown("Language");
}

void BuildConsentView(SceneObject& root) {
    auto& form = root.Add<Form>();
    auto& view = root.Add<KSConsentCheatView>();
    view.windowDropdown = form.AddDropDown("Window", {"ConsentKR", "ConsentEU", "ConsentWorld", "TargetingAds", "ATT"});
    view.languageDropdown = form.AddDropDown("Language");
}

}  // namespace

void LanguageCheatView::OnActivated() {
    const auto localizers = Localizers();
    // The first open window speaks for all of them; with none open, the device's language is
    // taken.
    const SystemLanguage current =
        localizers.empty() ? Languages::OfDevice() : localizers.front()->customLocalizationManager.GetLanguage();

    std::vector<std::string> names;
    for (const SystemLanguage language : languages) names.emplace_back(Languages::NameOf(language));
    languageDropdown->SetOptions(std::move(names));
    const auto place = std::ranges::find(languages, current);
    // Set silently, since a reported change would count as a choice and close the pad. In the
    // account-deletion list Japanese gives 2, while German is not there and gives -1, which leaves
    // nothing chosen.
    languageDropdown->SetIndexSilently(place == languages.end() ? -1 : place - languages.begin());
    subscriptions += languageDropdown->changed.Subscribe([this](int index) { SelectLanguage(index); });
}

void LanguageCheatView::SelectLanguage(int index) {
    if (index < 0 || index >= std::ssize(languages)) return;
    // The windows are looked up again, because some may have opened or closed since the view was
    // shown.
    for (auto* localizer : Localizers()) localizer->customLocalizationManager.ChangeLanguage(languages[index]);
    CheatPadManager::Instance().CloseCheatPad();
}

// The order here is the order in the dropdown, and SelectLanguage uses the chosen index on this
// same list.
AccountDeletionCheatView::AccountDeletionCheatView() : LanguageCheatView({English, Korean, Japanese}) {}

KSConsentCheatView::KSConsentCheatView()
    : LanguageCheatView({English, Japanese, Chinese, German, Russian, French, Spanish, Portuguese, Italian}) {}

void KSConsentCheatView::OnActivated() {
    LanguageCheatView::OnActivated();
    // With nothing chosen, every window is a change.
    windowDropdown->SetIndexSilently(-1);
    // Kept with the language subscription, so the base's OnDeactivated clears this one too.
    subscriptions += windowDropdown->changed.Subscribe(SelectWindow);
}

void KSConsentCheatView::SelectWindow(int index) {
    KSConsentBehaviour::Instance().ShowWindow(static_cast<KSConsentBehaviour::WindowType>(index));
    CheatPadManager::Instance().CloseCheatPad();
}

void RegisterWindowCheatTemplates() {
    Templates::Register(AccountDeletionCheatView::kTemplate, BuildAccountDeletionView);
    Templates::Register(KSConsentCheatView::kTemplate, BuildConsentView);
}

void OfferWindowCheatTabs() {
    AccountDeletionRootPopup::activeChanged.Subscribe(Owner::App(), [](bool isActive) {
        SetTabOffered(isActive, {"AccountDeletion", AccountDeletionCheatView::kTemplate},
                      AccountDeletionCheatView::kTemplate);
    });
    // Makes the handler for either event. The flag is captured by value because the handler
    // outlives this call.
    const auto consentTab = [](bool isOffered) {
        return [isOffered](KSConsentBehaviour&) {
            SetTabOffered(isOffered, {"KSConsent", KSConsentCheatView::kTemplate}, "KSConsent");
        };
    };
    KSConsentBehaviour::activated.Subscribe(Owner::App(), consentTab(true));
    KSConsentBehaviour::deactivated.Subscribe(Owner::App(), consentTab(false));
}
