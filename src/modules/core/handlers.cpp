/*
 * Finds the camera for an object by walking from it up through its parents.
 */
#include "modules/core/handlers.h"

#include "engine/scene/camera.h"

namespace GameObjectExtension {

IHandlerBase* GetHandler(const SceneObject& object) { return object.Get<IHandlerBase>(); }

Camera* FindCameraForObject(const Placed& thing) {
    for (SceneObject* level = &thing.Object(); level; level = level->Parent()) {
        // A level counts only with a handler; if that has no camera, the walk goes on upwards.
        if (!GetHandler(*level)) continue;
        if (auto* camera = level->GetInChildren<Camera>()) return camera;
    }
    return nullptr;
}

}  // namespace GameObjectExtension
