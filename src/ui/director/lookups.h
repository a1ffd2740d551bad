#pragma once

#include "modules/core/handlers.h"
#include "ui/director/scene.h"

// Measuring objects, and finding handlers and the members that carry them.
namespace Scene {

// Around the object's position and all that is drawn on and below it, in the world.
Rect GetRenderBound(SceneObject& object);
// Around its colliders too, and relative to its position.
Rect GetBound(SceneObject& object);
inline Vec2 GetCameraSizeInWorldSpace(const Camera& camera) { return camera.ViewSize(); }
// Keeps presses off the strip of the camera's view where the banner lies.
void BlockBanner(Camera* camera);
// False on graphics chips whose blur is known to be slow.
bool SupportsFastBlur();

// Among the active objects; the object itself counts.
SceneObject* FindInChildren(SceneObject& object, std::string_view name);

template <class T>
T* GetHandlerTyped(const SceneObject& object) {
    return object.Get<T>();
}
template <class T>
bool HasHandlerTyped(const SceneObject& object) {
    return GetHandlerTyped<T>(object) != nullptr;
}
// The object or its nearest ancestor that has such a component.
template <class T>
SceneObject* FindHandler(SceneObject& object) {
    if (HasHandlerTyped<T>(object)) return &object;
    return object.Parent() ? FindHandler<T>(*object.Parent()) : nullptr;
}
inline bool IsSceneRoot(const SceneObject& object) { return HasHandlerTyped<IGameScene>(object); }
inline SceneObject* FindSceneRoot(SceneObject& object) { return FindHandler<IGameScene>(object); }

// The current screen, the active popups from the top down, and the active overlays.
std::vector<SceneObject*> ShownMembers();

// To every shown member that has a component of the type. False when there is none.
template <class T>
bool SendMessage(std::string_view name, const Param& param = {}, Receiver receiver = Receiver::Optional) {
    std::vector<SceneObject*> members = ShownMembers();
    std::erase_if(members, [](const SceneObject* member) { return !HasHandlerTyped<T>(*member); });
    for (SceneObject* member : members) member->Send(name, param, receiver);
    return !members.empty();
}

}  // namespace Scene
