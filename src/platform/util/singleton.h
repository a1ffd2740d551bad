#pragma once

#include "engine/scene/scene_object.h"

// One instance of a plain class, made at first use and kept for the run. For the main thread.
template <class T>
class Singleton {
public:
    static T& Instance() {
        // Never destroyed: scene objects still reach for it while the program ends.
        static T* const instance = new T();
        return *instance;
    }
};

// What all component singletons share, whatever their type.
class SingletonComponentBase : public Component {
public:
    // One-time set-up of the component that became the instance.
    virtual void Init() {}
    void Idle() {}

protected:
    // Warns that none was found and makes an object for a new one.
    static SceneObject& CreateTemporaryHost(const std::type_info& type);
    static void ReportFailedCreation(const std::type_info& type);
    void DestroyAsDuplicate();
    void InitOnce();

private:
    bool isInitialized = false;
};

// One instance of a component, which outlasts engine scenes: `class Fader : public SingletonComponent<Fader>`.
template <class T>
class SingletonComponent : public SingletonComponentBase {
public:
    // The one in the scene; without any, a temporary one.
    static T& Instance() {
        if (!instance) {
            const auto found = SceneObject::FindAll<T>();
            if (found.empty()) return CreateTemporary();
            instance = found.front();
        }
        return *instance;
    }

    // Asks without creating one.
    static bool HasInstance() { return bool(instance); }
    bool IsValid() const { return &Instance() == this; }

protected:
    void OnCreated() override {
        Object().KeepAcrossScenes();
        if (instance && instance.Get() != this) return DestroyAsDuplicate();
        instance = static_cast<T*>(this);
        InitOnce();
    }

    void OnQuit() override { instance = nullptr; }

private:
    static T& CreateTemporary() try {
        T& created = CreateTemporaryHost(typeid(T)).template Add<T>();
        instance = created;
        // While a view is being built, OnCreated is held back; the caller needs a working instance now.
        created.InitOnce();
        return created;
    } catch (...) {
        ReportFailedCreation(typeid(T));
        throw;
    }

    static inline Handle<T> instance;
};
