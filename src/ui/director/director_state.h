// What the parts of the scene director share. Not for the rest of the game.
#pragma once

#include <deque>
#include <map>

#include "engine/scene/collider.h"
#include "platform/util/circular_quene.h"
#include "ui/director/scene.h"

class Transition;

namespace Scene::Internal {

constexpr const char* kGameSceneName = "GameScene";
constexpr const char* kPopupWndName = "PopupWnd";
constexpr const char* kUIOverlayName = "UIOverlay";

using MemberCache = std::map<std::string, Handle<SceneObject>, std::less<>>;

struct PopupRequest {
    Handle<SceneObject> popup;
    Param param;
    PopupCallback callback;
};

// One place on the popup stack. Those queued behind its popup take the place over, one after another.
struct PopupItem : PopupRequest {
    bool HasNext() const { return !queue.empty(); }
    void Next();

    // Its show has begun, and has ended.
    bool hasShown = false;
    bool hasArrived = false;
    std::deque<PopupRequest> queue;
};

struct DirectorState {
    MemberCache sceneCache, popupCache, overlayCache;
    Handle<SceneObject> currentScene;
    CircularQuene<std::string> sceneHistory{10};
    float sceneChangeTime = 1;
    bool isSceneChanging = false;
    bool moveBackward = false;
    bool hasEnteredFirstScene = false;

    // The top is at the back.
    std::vector<PopupItem> popupStack;
    float popupBaseDepth = 0;
    int popupShowAnimationCount = 0;
    Handle<SceneObject> closingPopup;
    // Owns the routines that show and close popups.
    Scope popupRoutines;
};
DirectorState& State();

// Members

// False when a root is missing.
bool BuildCaches();
void ForgetMembers();
// Null, with the name and the complaint in the log, for an unknown name.
SceneObject* FindMember(const MemberCache& cache, const std::string& name, std::string_view complaint);
std::vector<SceneObject*> ActiveOverlays();
Camera* GetCamera(const SceneObject* member);
// Activates the member and sends "DoDataExchange" and the message.
void Enter(SceneObject& member, std::string_view message, const Param& param);

void FitCurtain(BoxCollider& curtain, const Camera& camera);
void SetCurtain(SceneObject* member, bool isOn);
// Over the current screen and the active overlays.
void SetGroundCurtains(bool isOn);

// Screens

void OnWillLeaveScene();
void OnDidLeaveScene(const SceneObject* nextScene);
void OnWillEnterScene(const Param& param);
void OnDidEnterScene();

Transition& DefaultTransition();
// The interstitial where an ad is due, else the default one.
Transition& SelectTransition(const std::string& sceneName, bool isEnter);

// Popups

// Lifts the curtain of the top popup, or those of the ground. A popup that has not arrived yet lifts its own later.
void UncoverTopLayer();
void ClearQueuePopup();
void ClearPopupStack();

}  // namespace Scene::Internal
