#pragma once

#include "engine/base/handle.h"

// Focus, pause and quit for objects that are not components. A listener leaves the registry when it is destroyed.
class IApplicationEventListener {
public:
    virtual ~IApplicationEventListener();

    // Lower orders are called first, equal ones as they were added.
    virtual int CallbackOrder() const { return 0; }
    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnPauseChanged(bool /*paused*/) {}
    virtual void OnQuit() {}
};

class IGuiListener {
public:
    virtual ~IGuiListener();

    virtual void DrawGui() = 0;
};

namespace ApplicationEventHelper {

// Start-up hook, before the first scene: creates the component that passes the engine's calls on.
void Initialize();

// Adding twice, or removing a stranger, changes nothing.
void AddListener(IApplicationEventListener& listener);
void RemoveListener(IApplicationEventListener& listener);
void AddGuiListener(IGuiListener& listener);
void RemoveGuiListener(IGuiListener& listener);

}  // namespace ApplicationEventHelper
