/*
 * Shows and closes overlays found by name in the director's cache, lifting the curtain last on the
 * way in and drawing it last on the way out; a name not found ends the call.
 */
#include "ui/director/director_state.h"

namespace Scene {

using namespace Internal;

namespace {

SceneObject* FindOverlay(const std::string& name) {
    return FindMember(State().overlayCache, name, "overlay not found.");
}

}  // namespace

void ShowOverlay(const std::string& overlayName, Param param) {
    SceneObject* overlay = FindOverlay(overlayName);
    if (!overlay) return;
    Enter(*overlay, "OnEnterUIOveray", param);
    SetCurtain(overlay, false);
}

void CloseOverlay(const std::string& overlayName) {
    SceneObject* overlay = FindOverlay(overlayName);
    if (!overlay) return;
    overlay->Send("OnLeaveUIOveray", {}, Receiver::Required);
    overlay->SetActive(false);
    SetCurtain(overlay, true);
}

// Starts from depth 0, so a camera at 0 or below is not chosen; of equal depths the first found
// stays.
Camera* TopOverlayCamera() {
    Camera* top = nullptr;
    for (const SceneObject* overlay : ActiveOverlays())
        if (Camera* camera = GetCamera(overlay); camera && camera->depth > (top ? top->depth : 0)) top = camera;
    return top;
}

}  // namespace Scene
