#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

// One instance of a component, on an object named T::kObjectName, that is made at first use and never a second time.
template <class T>
class SignInSingleton : public Component {
public:
    // Null for good once an instance has been destroyed.
    static T* Instance() {
        if (instance || destroyed) return instance.Get();
        const auto found = SceneObject::FindAll<T>();
        instance = found.empty() ? &SceneObject::Create(T::kObjectName).template Add<T>() : found.front();
        instance->InitializeOnce();
        return instance.Get();
    }

    static bool IsInstanced() { return bool(instance); }

    bool isDontDestroy = true;

protected:
    virtual void OnInitialize() {}
    virtual void OnFinalize() {}

    // A newcomer replaces the instance.
    void OnCreated() override {
        if (instance && instance.Get() != this) {
            destroyed = true;
            instance->DestroyComponent();
        }
        instance = static_cast<T*>(this);
        if (isDontDestroy) Object().KeepAcrossScenes();
        InitializeOnce();
    }

    void OnDestroyed() override {
        if (!instance || instance.Get() == this) {
            instance = nullptr;
            destroyed = true;
        }
        OnFinalize();
    }

private:
    // For each instance: a replacement needs its set-up too.
    void InitializeOnce() {
        if (!std::exchange(initialized, true)) OnInitialize();
    }

    static inline Handle<T> instance;
    static inline bool destroyed = false;
    bool initialized = false;
};
