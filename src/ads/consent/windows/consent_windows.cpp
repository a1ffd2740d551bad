/*
 * Prepares the consent windows and stores what the player answers. Terms windows store their
 * answers together on start, while the ads window stores each change.
 */
#include "ads/consent/windows/consent_windows.h"

#include "platform/platform.h"

void ConsentWindow::Initialize(const KSConsentSetting& setting) {
    for (const auto& label : companyLabels) label->SetText(setting.WithCompany(label->Text()));
}

void TermsWindow::Initialize(const KSConsentSetting& setting) {
    ConsentWindow::Initialize(setting);
    // Set silently, so the boxes' actions do not run; one check afterwards sets the start button.
    for (Toggle* toggle : Object().GetAllInChildren<Toggle>(Search::All)) toggle->SetOnSilently(false);
    CheckToggleStatus();
}

void TermsWindow::CheckToggleStatus() { startButton->SetInteractable(IsRequiredAgreed()); }

void TermsWindow::OnClickStartPlayingButton() {
    if (!IsRequiredAgreed()) return;
    // Stored before the event is raised, so its listeners can already read the answers.
    Platform::SetIsTOSAgreed(true);
    if (targetingAdsToggle) Platform::SetIsTargetingAdsAgreed(targetingAdsToggle->IsOn());
    OnDidClickStartPlaying.Raise();
}

void ConsentTargetingAds::Show() {
    // The box opens with the stored answer.
    targetingAdsToggle->SetOnSilently(Platform::IsTargetingAdsAgreed());
    ConsentWindow::Show();
}

void ConsentTargetingAds::OnClickTargetingAdsToggle(const Toggle& toggle) {
    Platform::SetIsTargetingAdsAgreed(toggle.IsOn());
}
