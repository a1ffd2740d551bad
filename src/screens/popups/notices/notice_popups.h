// Popups that only tell the player something.
#pragma once

#include "screens/popups/game_popup.h"

class NoVideoPopupHandler final : public GamePopup {
public:
    void OnClickUpdateNow() { OnClickClose(); }
};

class ConnectionErrorPopupHandler final : public GamePopup {
public:
    void OnClickOk() { OnClickClose(); }
};

// Leads to the game's page in the app store. A mandatory update cannot be dismissed.
class UpdatePopupHandler final : public GamePopup {
public:
    void OnEnterPopup(const Param&) override;
    void OnEscape() override;
    void OnClickUpdateNow();

    Handle<SceneObject> closeButton;
};

// Closes with PopupOutcome::kPlay or kClose.
class WhatsNewPopupHandler final : public GamePopup {
public:
    WhatsNewPopupHandler() : GamePopup(PopupOutcome::kClose) {}

    void OnEnterPopup(const Param&) override;
    void OnClickPlayNow() { TapAndClose(PopupOutcome::kPlay); }
};
