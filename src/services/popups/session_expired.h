#pragma once

#include "services/popups/popup_canvas.h"
#include "style/buttons.h"

namespace SessionExpiredHelper {

// Tells the player that the account session has expired. Only its OK ends it, and quits the game.
Task<> Show();

}  // namespace SessionExpiredHelper

class SessionExpiredQuitPopup final : public Component {
public:
    void OnClickOk() { OnDidClickOk.Raise(); }

    Handle<style::Button> okBtn;
    Event<> OnDidClickOk;
};

class SessionExpiredRootPopup final : public PopupCanvas {
public:
    static SessionExpiredRootPopup& Instantiate();

    // The callback runs just ahead of the quit.
    void Show(Action quitCallback);
};
