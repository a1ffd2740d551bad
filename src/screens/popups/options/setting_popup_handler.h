#pragma once

#include "engine/draw/label.h"
#include "screens/popups/options/options_popup.h"

// The menus' settings: the shared options, and reminders, the theme and the player's account.
class SettingPopupHandler final : public OptionsPopup {
public:
    void OnEnterPopup(const Param& param) override;
    void OnLeavePopup() override { ShowToast(false); }

    void OnClickNoti();
    void OnClickTheme();
    void OnClickDeleteAccount();
    void OnClickCopyOrvaneId();

    Handle<Toggle> notiToggle;
    Handle<Label> versionLabel, orvaneIdCopyTxt;
    Handle<SceneObject> toastMessage;

private:
    Routine CoToast();
    void ShowToast(bool isShown);

    bool isToastShowing = false;
};
