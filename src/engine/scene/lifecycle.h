#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

// Makes every call that a component gets from the engine. A frame visits only the running components that override
// the pass in question, so the many idle and inactive ones cost nothing.
class Lifecycle {
public:
    static void Welcome(Component& component);
    // Makes the calls by which the component catches up with its own flag and its object's activity.
    static void Sync(Component& component);
    // Makes its last calls.
    static void Retire(Component& component);
    // Due before retired components are freed.
    static void ForgetRetired();

    static void BeginBuilding();
    static void EndBuilding();

    static void RunUpdates();
    static void RunLateUpdates();
    static void RunGui();

    static void SendFocus(bool hasFocus);
    static void SendPause(bool isPaused);
    static void SendQuit();

private:
    static void HoldBack(Component& component);
    static void Create(Component& component);
    static void SetRunning(Component& component, bool isRunning);
    static bool IsDue(const Component& component, unsigned pass);
    static void RunFirstFrames();
    static void RunPass(Component::Pass pass, void (Component::*call)());
    static void Prune(unsigned pass);
    static void Broadcast(const std::function<void(Component&)>& call);
};

}  // namespace engine
