/*
 * Connects message names to the virtual methods of screens, popups and overlays in the base
 * constructors. The lambdas make the virtual call when a message arrives, not during construction,
 * so overrides in derived handlers are reached. Names are matched as text and must be spelled as
 * the sender spells them.
 */
#include "ui/director/handlers.h"

ScreenHandler::ScreenHandler() {
    OnMessage("OnEnterScene", [this](const Param& param) { OnEnterScene(param); });
    OnMessage("OnDidEnterScene", [this] { OnDidEnterScene(); });
    OnMessage("OnWillLeaveScene", [this] { OnWillLeaveScene(); });
    OnMessage("OnLeaveScene", [this] { OnLeaveScene(); });
    OnMessage("OnEscape", [this] { OnEscape(); });
}

PopupHandler::PopupHandler() {
    OnMessage("OnEnterPopup", [this](const Param& param) { OnEnterPopup(param); });
    OnMessage("OnDidEnterPopup", [this] { OnDidEnterPopup(); });
    OnMessage("OnWillLeavePopup", [this] { OnWillLeavePopup(); });
    OnMessage("OnLeavePopup", [this] { OnLeavePopup(); });
    OnMessage("OnEscape", [this] { OnEscape(); });
}

bool PopupHandler::Close(Param outcome) { return Scene::ClosePopup(ObjectName(), std::move(outcome)); }

OverlayHandler::OverlayHandler() {
    OnMessage("OnEnterUIOveray", [this](const Param& param) { OnEnterUIOveray(param); });
    OnMessage("OnLeaveUIOveray", [this] { OnLeaveUIOveray(); });
}
