#pragma once

#include <span>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

class Camera;
class Clip;

enum class Receiver { Optional, Required };
enum class Search { ActiveOnly, All };

// A node of the scene tree: a name, a transform, components and children. The tree owns it; keep a Handle.
class SceneObject final : public Placed {
public:
    // A new root of the current engine scene.
    static SceneObject& Create(std::string name);
    SceneObject& AddChild(std::string name, Place local = {});
    // At the end of the frame, with its children.
    void Destroy();
    // Makes it a root that outlasts engine scenes.
    void KeepAcrossScenes();

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }

    // A snapshot, so the tree may change while it is walked.
    std::vector<SceneObject*> Children() const;
    int ChildCount() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsUnder(const SceneObject& ancestor) const;
    // A direct child, or a path such as "panel/title". Inactive objects are found too.
    SceneObject* Find(std::string_view path) const;
    // At any depth.
    SceneObject* FindDescendant(std::string_view name) const;

    static std::vector<SceneObject*> Roots();
    // Every object of the tree, parents before their children.
    static std::vector<SceneObject*> All(Search search = Search::ActiveOnly);
    static SceneObject* FindActive(std::string_view name);
    // This object and all below it, parents first. This object itself is always among them.
    std::vector<SceneObject*> Subtree(Search search = Search::ActiveOnly);

    // On an active object the component is created at once, unless a Building is under way.
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }

    // The look-ups take a component class or any interface that a component implements.
    template <class T>
    T* Get() const {
        for (const auto& component : components)
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    // On this object or its nearest ancestor that has one.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }
    // On this object and below it.
    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) {
        return ComponentsOf<T>(Subtree(search));
    }
    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) {
        const auto found = GetAllInChildren<T>(search);
        return found.empty() ? nullptr : found.front();
    }
    template <class T>
    static std::vector<T*> FindAll(Search search = Search::ActiveOnly) {
        return ComponentsOf<T>(All(search));
    }

    // Calls every component of this object that registered the message, also on an inactive object. A required
    // message that nobody receives is an error in the log.
    void Send(std::string_view message, const Param& argument = {}, Receiver receiver = Receiver::Optional);
    RoutineHandle SendLater(std::string message, float seconds);

    // For walks that run every frame and change nothing: these neither copy nor search.
    std::span<const std::unique_ptr<SceneObject>> ChildList() const { return children; }
    std::span<const std::unique_ptr<Component>> ComponentList() const { return components; }
    const engine::Affine& WorldMatrix() const;
    // The clip that runs on this very object, if any.
    const Clip* RunningClip() const { return clip; }
    // Whether a camera, running or not, sits on one of its children.
    bool IsStage() const { return stageCamera != nullptr; }

private:
    friend class Camera;
    friend class Clip;
    friend class Placed;
    friend class engine::Lifecycle;
    friend class engine::Tree;

    SceneObject(std::string name, SceneObject* parent);
    Component& Adopt(std::unique_ptr<Component> component);
    // Gives the transform for changing, and forgets the world matrices that rest on it.
    engine::Transform& EditTransform();
    void ForgetWorldMatrix();

    template <class T>
    static std::vector<T*> ComponentsOf(const std::vector<SceneObject*>& objects) {
        std::vector<T*> found;
        for (const SceneObject* object : objects)
            for (const auto& component : object->components)
                if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        return found;
    }

    std::string name;
    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;

    engine::Transform transform;
    mutable engine::Affine worldMatrix;
    // While set, it is set on all below too.
    mutable bool isMatrixStale = true;
    float opacity = 1;
    int instanceId;
    bool isActiveSelf = true;
    bool isActive = true;
    bool isKept = false;
    const Clip* clip = nullptr;
    Camera* stageCamera = nullptr;
};

// While one exists, OnCreated and OnActivated are held back, so that a view can wire its components together first.
// They are delivered, in the order of adding, when the outermost one ends, to whatever is active by then. Engine
// scenes and templates are built under one.
class Building {
public:
    Building();
    Building(const Building&) = delete;
    ~Building();
};
