#pragma once

#include "engine/widgets/toggle.h"
#include "screens/popups/game_popup.h"

// What the pause and settings popups both offer: the sound switches, rating, help and the ad-consent options.
class OptionsPopup : public GamePopup {
public:
    void OnEnterPopup(const Param&) override;

    void OnClickSE();
    void OnClickBGM();
    void OnClickRate();
    void OnClickContact();
    void OnClickChangeConsent();
    void OnClickLevel();

    Handle<Toggle> seToggle, bgmToggle;
    Handle<SceneObject> changeConsentBtn;
};

// Closes with nothing to go on playing, or with a PauseOutcome.
class PausePopupHandler final : public OptionsPopup {
public:
    void OnClickMain();
};
