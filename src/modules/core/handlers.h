#pragma once

#include "engine/base/param.h"
#include "engine/tasks/task.h"

class Camera;
class Placed;
class SceneObject;

// What the scene director asks of the component on the root of a screen, popup or overlay.
class IHandlerBase {
public:
    virtual ~IHandlerBase() = default;

    // Brings what is shown up to date with the game's data.
    virtual void DoDataExchange() {}
};

class IGameScene : public virtual IHandlerBase {
public:
    virtual void OnEnterScene(const Param& param) = 0;
    virtual void OnLeaveScene() {}
};

class IPopupWnd : public virtual IHandlerBase {
public:
    virtual void OnEnterPopup(const Param& param) = 0;
    virtual void OnLeavePopup() {}
};

class IUIOverlay : public virtual IHandlerBase {
public:
    virtual void OnEnterUIOveray(const Param& param) = 0;
    virtual void OnLeaveUIOveray() {}
};

// For a handler that animates its own coming and going.
class IAnimationHandler {
public:
    virtual ~IAnimationHandler() = default;

    virtual Routine CoShowAnimation() = 0;
    virtual Routine CoHideAnimation() = 0;
};

namespace GameObjectExtension {

IHandlerBase* GetHandler(const SceneObject& object);
// The first active camera of the nearest handler, at or above the object, that has one.
Camera* FindCameraForObject(const Placed& thing);

}  // namespace GameObjectExtension
