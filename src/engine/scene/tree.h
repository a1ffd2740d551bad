#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

// Owns the scene objects and makes every change to the tree's shape. Objects and components are freed only in
// DestroyDoomed, so a plain pointer holds for the rest of the frame.
class Tree {
public:
    using Siblings = std::vector<std::unique_ptr<SceneObject>>;

    // The roots, for null.
    static Siblings& ChildrenOf(SceneObject* parent);
    static Siblings::iterator PlaceOf(const SceneObject& object);

    static SceneObject& Insert(std::unique_ptr<SceneObject> object);
    // Goes to the end of the parent's children with that local placement. A move below itself is refused.
    static void Move(SceneObject& object, SceneObject* parent, const Transform& local);
    // Carries a change of the object's own flag, or of its parent, down the tree.
    static void RefreshActivity(SceneObject& object);
    // Due when the object has gained or lost a camera.
    static void RefreshStageOf(SceneObject& object);

    static void Doom(SceneObject& object);
    static void Doom(Component& component);
    static void DestroyDoomed();
    static void DestroyUnkeptRoots();
    static void DestroyAll();

private:
    struct Remains;

    static std::unique_ptr<SceneObject> Detach(SceneObject& object);
    static void RefreshStage(SceneObject& object);
    static void SpreadActivity(SceneObject& object, std::vector<Component*>& affected);
    static void RetireAllUnder(SceneObject& object);
    static void Bury(SceneObject& object, Remains& remains);
    static void Bury(Component& component, Remains& remains);
    static void EndLife(Component& component);
};

}  // namespace engine
