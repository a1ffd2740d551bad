/*
 * Leads an iOS player to the system's tracking dialog, at once or by way of a pre-prompt. Begin
 * picks the route. The pre-prompt's button raises a static event, which ATTHelper hears while it
 * is active and answers with the same request that the direct route makes.
 */
#include "ads/consent/windows/att_helper.h"

#include "device/consent/tracking_authorization.h"
#include "device/screen_rotation.h"
#include "engine/io/prefs.h"
#include "platform/diagnostics/debugger.h"
#include "platform/profile.h"

void ATTPrePrompt::OnClickConitinue() {
    OnDidClickContinue.Raise();
    Hide();
}

void ATTHelper::OnActivated() {
    subscriptions += ATTPrePrompt::OnDidClickContinue.Subscribe([this] { OnClickConitinue(); });
}

void ATTHelper::Begin() {
    // Read from the store: the profile has not started yet.
    const std::string version = Profile::CurrentVersion();
    // A missing "InstallVersion" reads as the current version, so a first launch takes the direct
    // route.
    Prefs::GetString("InstallVersion", version) == version ? ShowATTAlert() : ShowPrePrompt();
}

void ATTHelper::ShowPrePrompt() {
    ShowPrePromptWithOrientation(device::IsLandscape(device::ScreenRotation::Get().Orientation()) ? 1 : 0);
}

void ATTHelper::ShowPrePromptWithOrientation(size_t index) {
    Debugger::Assert(!prepromts.empty(), "ATTHelper.ShowPrePromptWithOrientation prepromts is null");
    // The whole list is visited, so that the prompt for the other orientation is hidden too.
    for (size_t i = 0; i < prepromts.size(); ++i)
        if (Debugger::Assert(bool(prepromts[i]),
                             fmt::format("ATTHelper.ShowPrePromptWithOrientation prepromts['{0}'] is null", i)))
            i == index ? prepromts[i]->Show() : prepromts[i]->Hide();
}

void ATTHelper::ShowATTAlert() {
    Console::Info("ATT.ShowATTAlert : Requesting authorization...");
    device::TrackingAuthorization::Get().Request();
}
