#include "engine/scene/tree.h"

#include <fmt/format.h>

#include "engine/base/console.h"
#include "engine/scene/camera.h"
#include "engine/scene/lifecycle.h"
#include "engine/tasks/scheduler.h"

namespace engine {
namespace {

Tree::Siblings roots;
std::vector<Handle<SceneObject>> doomedObjects;
std::vector<Handle<Component>> doomedComponents;

}  // namespace

// What has left the tree and is about to be freed.
struct Tree::Remains {
    Siblings objects;
    std::vector<std::unique_ptr<Component>> components;
};

Tree::Siblings& Tree::ChildrenOf(SceneObject* parent) { return parent ? parent->children : roots; }

Tree::Siblings::iterator Tree::PlaceOf(const SceneObject& object) {
    return std::ranges::find(ChildrenOf(object.parent), &object, &std::unique_ptr<SceneObject>::get);
}

SceneObject& Tree::Insert(std::unique_ptr<SceneObject> object) {
    return *ChildrenOf(object->parent).emplace_back(std::move(object));
}

std::unique_ptr<SceneObject> Tree::Detach(SceneObject& object) {
    const auto place = PlaceOf(object);
    auto detached = std::move(*place);
    ChildrenOf(object.parent).erase(place);
    if (object.parent && object.parent->IsStage()) RefreshStage(*object.parent);
    return detached;
}

void Tree::Move(SceneObject& object, SceneObject* parent, const Transform& local) {
    if (parent && (parent == &object || parent->IsUnder(object)))
        return Console::Error(fmt::format("\"{}\" cannot be put below itself", object.name));

    auto detached = Detach(object);
    object.parent = parent;
    Insert(std::move(detached));
    object.EditTransform() = local;
    if (object.Get<Camera>()) RefreshStageOf(object);
    RefreshActivity(object);
}

void Tree::RefreshStageOf(SceneObject& object) {
    RefreshStage(object);
    if (object.parent) RefreshStage(*object.parent);
}

void Tree::RefreshStage(SceneObject& object) {
    // A camera on a root has no parent to show, and shows its own object.
    object.stageCamera = object.parent ? nullptr : object.Get<Camera>();
    for (const auto& child : object.children)
        if (!object.stageCamera) object.stageCamera = child->Get<Camera>();
}

void Tree::RefreshActivity(SceneObject& object) {
    // All flags are settled before the first call, which may change the tree again.
    std::vector<Component*> affected;
    SpreadActivity(object, affected);
    for (Component* component : affected) Lifecycle::Sync(*component);
}

void Tree::SpreadActivity(SceneObject& object, std::vector<Component*>& affected) {
    const bool isActive = object.isActiveSelf && (!object.parent || object.parent->isActive);
    if (object.isActive == isActive) return;
    object.isActive = isActive;
    for (const auto& component : object.components) {
        if (!isActive) component->StopRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : object.children) SpreadActivity(*child, affected);
}

void Tree::Doom(SceneObject& object) { doomedObjects.emplace_back(object); }
void Tree::Doom(Component& component) { doomedComponents.emplace_back(component); }

void Tree::DestroyDoomed() {
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        const auto objects = std::exchange(doomedObjects, {});
        const auto components = std::exchange(doomedComponents, {});
        const auto forEachLiving = [](const auto& handles, const auto& action) {
            for (const auto& handle : handles)
                if (handle) action(*handle);
        };

        // All last calls come first, while things that go together can still reach one another.
        forEachLiving(objects, [](SceneObject& object) { object.SetActive(false); });
        forEachLiving(components, Lifecycle::Retire);
        forEachLiving(objects, RetireAllUnder);

        Remains remains;
        forEachLiving(components, [&](Component& component) { Bury(component, remains); });
        forEachLiving(objects, [&](SceneObject& object) { Bury(object, remains); });
        // A routine's locals may still point at its component when they are destroyed.
        SweepRoutines();
        Lifecycle::ForgetRetired();
    }
}

void Tree::RetireAllUnder(SceneObject& object) {
    // A last call may add components, or take a child out to safety.
    for (bool hasRetiredAny = true; std::exchange(hasRetiredAny, false);) {
        for (Component* component : object.GetAllInChildren<Component>(Search::All)) {
            const SceneObject& holder = component->Object();
            if (component->isRetired || (&holder != &object && !holder.IsUnder(object))) continue;
            Lifecycle::Retire(*component);
            hasRetiredAny = true;
        }
    }
}

void Tree::Bury(SceneObject& object, Remains& remains) {
    RetireAllUnder(object);
    for (SceneObject* member : object.Subtree(Search::All)) {
        for (const auto& component : member->components) EndLife(*component);
        member->Expire();
    }
    remains.objects.push_back(Detach(object));
    object.parent = nullptr;
}

void Tree::Bury(Component& component, Remains& remains) {
    EndLife(component);
    SceneObject& object = component.Object();
    const auto place = std::ranges::find(object.components, &component, &std::unique_ptr<Component>::get);
    remains.components.push_back(std::move(*place));
    object.components.erase(place);
    if (dynamic_cast<Camera*>(&component)) RefreshStageOf(object);
}

void Tree::EndLife(Component& component) {
    component.StopRoutines();
    component.subscriptions.Clear();
    component.Expire();
}

void Tree::DestroyUnkeptRoots() {
    for (const auto& root : roots)
        if (!root->isKept) Doom(*root);
    DestroyDoomed();
}

void Tree::DestroyAll() {
    // A last call may bring a service back, which then has to go too; but not for ever.
    constexpr int kMostRounds = 8;
    for (int round = 0; round < kMostRounds && !roots.empty(); ++round) {
        for (const auto& root : roots) Doom(*root);
        DestroyDoomed();
    }
}

}  // namespace engine
