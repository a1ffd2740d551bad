#pragma once

#include "engine/base/event.h"
#include "engine/base/param.h"
#include "engine/scene/placed.h"
#include "engine/tasks/task.h"

namespace engine {
class Lifecycle;
class Tree;
}  // namespace engine

// A behaviour of a scene object, which owns it. The constructor runs before the component has its object: it may set
// fields and register messages, and everything else waits for OnCreated.
class Component : public Placed {
public:
    virtual ~Component();

    // A component runs while it is enabled and its object is active.
    void SetEnabled(bool isEnabled);
    bool IsEnabled() const { return isEnabled; }
    bool IsRunning() const { return isRunning; }

    // The routine ends when the object is deactivated or the component destroyed. On an inactive object it is
    // refused with an error in the log.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines();

    // Removes this component alone, at the end of the frame.
    void DestroyComponent();

protected:
    Component() = default;

    // Once, when the object is first active.
    virtual void OnCreated() {}
    // Whenever the component starts or stops running.
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}
    // Once, before its first OnFrame.
    virtual void OnFirstFrame() {}
    // Every frame while running: updates, then routines and tweens, then late updates, then the GUI pass.
    // These defaults take the component off their pass for good, so an override never calls them.
    virtual void OnFrame() { wantedPasses &= ~kFramePass; }
    virtual void OnLateFrame() { wantedPasses &= ~kLatePass; }
    virtual void OnGui() { wantedPasses &= ~kGuiPass; }
    // Only after OnCreated.
    virtual void OnDestroyed() {}

    // The application's events, to every created component of an active object.
    virtual void OnFocusChanged(bool /*hasFocus*/) {}
    virtual void OnPauseChanged(bool /*isPaused*/) {}
    virtual void OnQuit() {}

    // Makes the component a receiver of SceneObject::Send.
    void OnMessage(std::string name, std::function<void(const Param&)> receiver);
    void OnMessage(std::string name, Action receiver);

    Subscriptions subscriptions;

private:
    friend class SceneObject;
    friend class engine::Lifecycle;
    friend class engine::Tree;

    enum Pass { kFirstPass = 1, kFramePass = 2, kLatePass = 4, kGuiPass = 8 };

    std::vector<std::pair<std::string, std::function<void(const Param&)>>> receivers;
    Scope routines;
    bool isEnabled = true;
    bool isRunning = false;
    bool isCreated = false;
    bool isHeldBack = false;
    bool isRetired = false;
    // The passes that it takes part in, and those on whose lists it stands.
    unsigned wantedPasses = kFirstPass | kFramePass | kLatePass | kGuiPass;
    unsigned listedPasses = 0;
};
