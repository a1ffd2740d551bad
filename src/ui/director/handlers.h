// Bases for the handlers of screens, popups and overlays. Each turns the director's messages into virtual calls.
#pragma once

#include "modules/core/handlers.h"
#include "ui/director/scene.h"

template <class Kind>
class MemberHandler : public Component, public Kind {
public:
    virtual void OnCurtainActive(bool /*isOn*/) {}

    // Set by scene_member.h.
    Handle<Camera> cam;
    Handle<SceneObject> curtain;

protected:
    MemberHandler() {
        OnMessage("DoDataExchange", [this] { this->DoDataExchange(); });
        OnMessage("OnCurtainActive",
                  [this](const Param& isOn) { OnCurtainActive(isOn.As<bool>() && *isOn.As<bool>()); });
    }
};

class ScreenHandler : public MemberHandler<IGameScene> {
public:
    // Before and after the transition in.
    void OnEnterScene(const Param&) override {}
    virtual void OnDidEnterScene() {}
    // Before and after the transition out.
    virtual void OnWillLeaveScene() {}
    void OnLeaveScene() override {}
    virtual void OnEscape() {}

protected:
    ScreenHandler();
};

class PopupHandler : public MemberHandler<IPopupWnd> {
public:
    // Before and after the show animation.
    void OnEnterPopup(const Param&) override {}
    virtual void OnDidEnterPopup() {}
    // Before and after the hide animation.
    virtual void OnWillLeavePopup() {}
    void OnLeavePopup() override {}
    virtual void OnEscape() {}

protected:
    PopupHandler();

    // Scene::ClosePopup under the popup's own name.
    bool Close(Param outcome = {});
};

class OverlayHandler : public MemberHandler<IUIOverlay> {
public:
    void OnEnterUIOveray(const Param&) override {}
    void OnLeaveUIOveray() override {}

protected:
    OverlayHandler();
};
