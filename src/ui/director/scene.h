#pragma once

#include "engine/scene/camera.h"

// The scene director. It knows every screen, popup and overlay of the engine scene by its object's name, moves from
// screen to screen, stacks popups, and draws a curtain over whatever must not take input. It speaks to these members
// only in messages; see handlers.h for the receiving side and scene_member.h for how a member is made.
namespace Scene {

// Screens

// A screen that is given no parameter receives a Handle<SceneObject> to itself; so do popups and overlays.
void ChangeTo(const std::string& sceneName, Param param = {});
// To the screen left last. False when the history is empty.
bool Back(Param param = {});
void AddHistory(std::string name);
void ClearHistory();

SceneObject* CurrentScene();
Camera* SceneCamera();
bool IsSceneChanging();

std::string TransitionName();
void SetTransitionName(const std::string& name);
// Seconds for a whole change.
float SceneChangeTime();
void SetSceneChangeTime(float seconds);

// Whether changing to the current screen names it in the history.
inline bool allowOverLap = true;

inline Event<> onSceneEntered;
inline Event<> onSceneLeaved;

// Popups

// Hears the outcome, once the popup is hidden.
using PopupCallback = std::function<void(const Param& outcome)>;

// False for an unknown popup and for one that is open already.
bool ShowPopup(const std::string& popupName, Param param = {}, PopupCallback onClose = {});
// Opens it when the popup now on top has closed; at once without one.
void QueuePopup(const std::string& popupName, Param param = {}, PopupCallback onClose = {});
// Closes the popup on top. Refused while any popup is still coming in or going out.
bool ClosePopup(const std::string& popupName, Param param = {});
// Adds a popup that is no child of the popups' root.
bool RegistPopup(SceneObject& popup);

SceneObject* CurrentPopup();
Camera* PopupCamera();
bool IsPopupOpen();
bool IsPopupOpen(std::string_view popupName);
bool IsPopupShowing();
bool IsPopupClosing();

inline Event<> onPopupOpened;
inline Event<> onPopupClosed;

// Overlays

void ShowOverlay(const std::string& overlayName, Param param = {});
void CloseOverlay(const std::string& overlayName);
Camera* TopOverlayCamera();

// Input

// Blocks all input. It is not counted: one Unlock ends any number of locks.
void Lock();
void Lock(bool enableCurtain, const std::string& message = "Loading...");
inline void Lock(const std::string& message) { Lock(true, message); }
inline void Lock(const char* message) { Lock(true, message); }
void Unlock();
bool IsLocked();

// While set, the back key sends "OnEscape" to the popup on top or else the screen, at most once a second.
bool EnableAndroidEscapeEvent();
void SetEnableAndroidEscapeEvent(bool isEnabled);
void Escape();

// Engine scenes

// Changes to a screen of another engine scene, showing the loading scene meanwhile unless that is "PASS".
void ChangeEngineScene(std::string engineSceneName, std::string sceneName, Param param, std::string loadingScene);
float LoadingProgress();

}  // namespace Scene
