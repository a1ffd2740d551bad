// Making screens, popups and overlays, for views:
//
//     void BuildPausePopup() {
//         auto& handler = AddDialogPopup<PausePopupHandler>("PausePopup");
//         const auto dialog = style::AddDialog(handler.Object(), {.title = "Pause"});
//         ...
//
// A member is inactive until the director shows it, so its components are created then, fully wired. Keep its
// contents within 400 of z 0: the curtain lies in front of that.
#pragma once

#include "ui/director/handlers.h"

enum class MemberKind {
    Screen,
    // Appears at once, or animates itself.
    Popup,
    // A popup with a PopupAnimation, which slides its child "panel" in and out.
    Dialog,
    Overlay,
};

// A child of the root for its kind, with its "cam" and "curtain". The three roots are made when first needed.
SceneObject& AddSceneMember(MemberKind kind, std::string name);

template <class Handler>
Handler& AddSceneMember(MemberKind kind, std::string name) {
    SceneObject& member = AddSceneMember(kind, std::move(name));
    Handler& handler = member.Add<Handler>();
    handler.cam = member.Find("cam")->Get<Camera>();
    handler.curtain = member.Find("curtain");
    return handler;
}

template <std::derived_from<IGameScene> Handler>
Handler& AddScreen(std::string name) {
    return AddSceneMember<Handler>(MemberKind::Screen, std::move(name));
}
template <std::derived_from<IPopupWnd> Handler>
Handler& AddPopup(std::string name) {
    return AddSceneMember<Handler>(MemberKind::Popup, std::move(name));
}
template <std::derived_from<IPopupWnd> Handler>
Handler& AddDialogPopup(std::string name) {
    return AddSceneMember<Handler>(MemberKind::Dialog, std::move(name));
}
template <std::derived_from<IUIOverlay> Handler>
Handler& AddOverlay(std::string name) {
    return AddSceneMember<Handler>(MemberKind::Overlay, std::move(name));
}
