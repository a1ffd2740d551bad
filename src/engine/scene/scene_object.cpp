/*
 * Implements the nodes of the scene tree: creation, searches, messages and the cached world
 * matrix. Nodes enter and leave through Tree, while each node holds its children and components by
 * unique pointers. Searches run depth first in sibling order, and those that return lists hand out
 * raw pointers that own nothing. World matrices are computed on first reading and forgotten down
 * the subtree when a transform is edited.
 */
#include "engine/scene/scene_object.h"

#include <fmt/format.h>

#include "engine/base/console.h"
#include "engine/scene/camera.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/tree.h"

using engine::Tree;

namespace {

// Raised before use, so the first object gets 1.
int lastInstanceId = 0;

std::vector<SceneObject*> Snapshot(const Tree::Siblings& objects) {
    std::vector<SceneObject*> snapshot;
    snapshot.reserve(objects.size());
    for (const auto& object : objects) snapshot.push_back(object.get());
    return snapshot;
}

void Gather(const Tree::Siblings& objects, Search search, std::vector<SceneObject*>& found) {
    for (const auto& object : objects) {
        // Skipping an inactive object skips all below it as well. Checking each object's own flag
        // is therefore enough for a walk that starts at the roots.
        if (search == Search::ActiveOnly && !object->IsActiveSelf()) continue;
        found.push_back(object.get());
        Gather(Tree::ChildrenOf(object.get()), search, found);
    }
}

SceneObject* FirstNamed(const Tree::Siblings& objects, std::string_view name, Search search) {
    for (const auto& object : objects) {
        if (search == Search::ActiveOnly && !object->IsActiveSelf()) continue;
        if (object->Name() == name) return object.get();
        // The depths of one sibling are searched before the next sibling, so a deep match under
        // the first wins over a shallow one further on.
        if (SceneObject* found = FirstNamed(Tree::ChildrenOf(object.get()), name, search)) return found;
    }
    return nullptr;
}

}  // namespace

SceneObject::SceneObject(std::string name, SceneObject* parent)
    : name(std::move(name)), parent(parent), instanceId(++lastInstanceId), isActive(!parent || parent->isActive) {
    // The shared Placed methods reach the object through this pointer; for an object it is the
    // object itself, for a component its owner.
    object = this;
}

SceneObject& SceneObject::Create(std::string name) {
    // The constructor is private, so make_unique could not call it.
    return Tree::Insert(std::unique_ptr<SceneObject>(new SceneObject(std::move(name), nullptr)));
}

SceneObject& SceneObject::AddChild(std::string name, Place local) {
    SceneObject& child = Tree::Insert(std::unique_ptr<SceneObject>(new SceneObject(std::move(name), this)));
    child.transform.position = local.at;
    return child;
}

void SceneObject::Destroy() { Tree::Doom(*this); }

void SceneObject::KeepAcrossScenes() {
    // The kept flag counts for roots, so a child is first detached, keeping its place in the
    // world.
    if (parent) SetParent(nullptr);
    isKept = true;
}

std::vector<SceneObject*> SceneObject::Children() const { return Snapshot(children); }
int SceneObject::ChildCount() const { return static_cast<int>(children.size()); }
int SceneObject::SiblingIndex() const { return Tree::PlaceOf(*this) - Tree::ChildrenOf(parent).begin(); }

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = Tree::ChildrenOf(parent);
    const auto from = Tree::PlaceOf(*this);
    // The index is the final place, clamped to the list: 99 means last and -1 first. Among A, B,
    // C, D, moving A to 2 gives B, C, A, D, and moving D to 1 gives A, D, B, C. The siblings
    // between shift by one and keep their order.
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (to < from)
        std::rotate(to, from, from + 1);
    else
        std::rotate(from, from + 1, to + 1);
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
    // An object is not under itself, and a root is under nothing.
    return parent && (parent == &ancestor || parent->IsUnder(ancestor));
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : children) {
        // The whole path is tried as a name first, so a child really named "panel/title" is found.
        // Otherwise "panel" is matched and "title" sought below it; if that fails, the search goes
        // on to the next child named "panel".
        if (child->name == path) return child.get();
        if (slash == path.npos || child->name != path.substr(0, slash)) continue;
        if (SceneObject* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

SceneObject* SceneObject::FindDescendant(std::string_view name) const {
    return FirstNamed(children, name, Search::All);
}

std::vector<SceneObject*> SceneObject::Roots() { return Snapshot(Tree::ChildrenOf(nullptr)); }

std::vector<SceneObject*> SceneObject::All(Search search) {
    std::vector<SceneObject*> found;
    Gather(Tree::ChildrenOf(nullptr), search, found);
    return found;
}

SceneObject* SceneObject::FindActive(std::string_view name) {
    return FirstNamed(Tree::ChildrenOf(nullptr), name, Search::ActiveOnly);
}

std::vector<SceneObject*> SceneObject::Subtree(Search search) {
    // This object's own flag is not asked, so even when it is inactive, its children that are
    // switched on are gathered.
    std::vector<SceneObject*> found{this};
    Gather(children, search, found);
    return found;
}

Component& SceneObject::Adopt(std::unique_ptr<Component> component) {
    // The reference is to the component, not to its slot, so it holds even if a callback adds
    // components and the vector moves its storage.
    Component& adopted = *components.emplace_back(std::move(component));
    // Must precede Welcome, whose callbacks may already ask for the object's name or transform.
    adopted.object = this;
    if (dynamic_cast<Camera*>(&adopted)) Tree::RefreshStageOf(*this);
    engine::Lifecycle::Welcome(adopted);
    return adopted;
}

void SceneObject::Send(std::string_view message, const Param& argument, Receiver receiver) {
    // The calls are copied out before any of them runs, so a receiver may add components without
    // upsetting the loops below.
    std::vector<std::function<void(const Param&)>> calls;
    for (const auto& component : components)
        for (const auto& [known, call] : component->receivers)
            if (known == message && !component->isRetired) calls.push_back(call);

    if (calls.empty() && receiver == Receiver::Required)
        Console::Error(fmt::format("The message \"{}\" has no receiver on \"{}\"", message, name));
    for (const auto& call : calls) RunGuarded([&] { call(argument); });
}

RoutineHandle SceneObject::SendLater(std::string message, float seconds) {
    // Sent with the defaults: no argument, and no error if nobody receives it by then. The lambda
    // owns the text, since the parameter is gone when it runs.
    return CallLater(*this, seconds, [this, message = std::move(message)] { Send(message); });
}

const engine::Affine& SceneObject::WorldMatrix() const {
    // Reading a matrix first freshens those of all its ancestors. So a fresh object never has a
    // stale one above it, which the early return in ForgetWorldMatrix relies on.
    if (isMatrixStale) worldMatrix = parent ? parent->WorldMatrix() * transform.Matrix() : transform.Matrix();
    isMatrixStale = false;
    return worldMatrix;
}

engine::Transform& SceneObject::EditTransform() {
    // Comes before the change, so the caller should write at once and not keep the reference: a
    // later write through it would leave a matrix read in between out of date.
    ForgetWorldMatrix();
    return transform;
}

void SceneObject::ForgetWorldMatrix() {
    // Stale here means stale all the way down, so ten moves without a reading between them walk
    // the subtree once.
    if (isMatrixStale) return;
    isMatrixStale = true;
    for (const auto& child : children) child->ForgetWorldMatrix();
}
