/*
 * Reads the sound settings into the switches on opening, and runs the taps that change them or
 * lead elsewhere.
 */
#include "screens/popups/options/options_popup.h"

#include "ads/consent/ks_consent_helper.h"
#include "data/game_utility.h"
#include "data/wallet/marrowby.h"
#include "modules/sound/ks_sound_helper.h"
#include "platform/platform.h"
#include "play/session/popup_params.h"
#include "services/help/help.h"
#include "ui/director/scene.h"

void OptionsPopup::OnEnterPopup(const Param&) {
    changeConsentBtn->SetActive(Platform::IsEU());
    seToggle->SetOn(KSSoundHelper::EnableSFX());
    bgmToggle->SetOn(KSSoundHelper::EnableBGM());
}

void OptionsPopup::OnClickSE() {
    PlayTap();
    KSSoundHelper::SetEnableSFX(!KSSoundHelper::EnableSFX());
}

void OptionsPopup::OnClickBGM() {
    // Flipped first, so that PlayBGM below acts on the new setting.
    KSSoundHelper::SetEnableBGM(!KSSoundHelper::EnableBGM());
    PlayTap();
    GameUtility::PlayBGM();
}

void OptionsPopup::OnClickRate() {
    PlayTap();
    Marrowby::OpenStore({}, true);
}

void OptionsPopup::OnClickContact() {
    PlayTap();
    Help::ShowHelp();
}

void OptionsPopup::OnClickChangeConsent() {
    PlayTap();
    // Nothing in this method unlocks the scene again: that is left to the callback handed to the
    // consent helper.
    Scene::Lock();
    KSConsentHelper::ShowOptOutAdsSetting(Scene::Unlock);
}

void OptionsPopup::OnClickLevel() { TapAndClose(PauseOutcome::kLevel); }

void PausePopupHandler::OnClickMain() { TapAndClose(PauseOutcome::kMain); }
