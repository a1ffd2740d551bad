/*
 * Fills the settings popup on opening from the save data, the build's version and the stored
 * account id, then answers its buttons. ShowToast swaps the copy toast and the id label and keeps
 * the flag that CoToast relies on in step with them.
 */
#include "screens/popups/options/setting_popup_handler.h"

#include "data/levels/data_container.h"
#include "engine/loop/application.h"
#include "engine/tasks/waits.h"
#include "platform/profile.h"
#include "screens/account/user_data_deletion_helper.h"
#include "screens/reminders/gw_alarm.h"
#include "services/account/orvane_helper.h"
#include "ui/director/scene.h"

void SettingPopupHandler::OnEnterPopup(const Param& param) {
    OptionsPopup::OnEnterPopup(param);
    notiToggle->SetOn(GetSaveData().enableNoti);
    versionLabel->SetText(Profile::CurrentVersion());
    ShowToast(false);

    // Without a stored account the label says so, and OnClickCopyOrvaneId copies nothing.
    const auto userId = OrvaneHelper::UserId();
    orvaneIdCopyTxt->SetText(userId ? "ID: " + *userId + " <sprite=\"copy_mark\">" : "Cannot load ID");
}

void SettingPopupHandler::OnClickNoti() {
    PlayTap();
    // A reference into the save data, so the flip is already in place when StoreSaveData runs.
    bool& enableNoti = GetSaveData().enableNoti;
    enableNoti = !enableNoti;
    StoreSaveData();
    // Switching on schedules nothing here; the Register functions check this flag when next
    // called.
    if (!enableNoti) GWAlarm::AllUnRegister();
}

void SettingPopupHandler::OnClickTheme() {
    PlayTap();
    Scene::ShowPopup("SelectThemePopup", {}, WhileAlive(*this, [this](const Param&) { ApplyTheme(); }));
}

void SettingPopupHandler::OnClickDeleteAccount() { UserDataDeletionHelper::DeleteUserAccount(); }

void SettingPopupHandler::OnClickCopyOrvaneId() {
    const auto userId = OrvaneHelper::UserId();
    if (!userId) return;
    Application::SetClipboardText(*userId);
    // A further tap copies again but starts no second routine, as the first would cut its toast
    // short.
    if (!isToastShowing) StartRoutine(CoToast());
}

Routine SettingPopupHandler::CoToast() {
    ShowToast(true);
    co_await Delay(2);
    ShowToast(false);
}

void SettingPopupHandler::ShowToast(bool isShown) {
    isToastShowing = isShown;
    toastMessage->SetActive(isShown);
    orvaneIdCopyTxt->Object().SetActive(!isShown);
}
