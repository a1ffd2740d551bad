#pragma once

#include "platform/tasks/async_utility.h"

// A subsystem's set-up, run as one of the platform's start-up steps.
class IModuleContext {
public:
    virtual ~IModuleContext() = default;
    virtual void Initialize() = 0;
};

namespace Module {

// From a start-up hook, before the first scene. The context must last for the run.
void AddModuleContext(IModuleContext& context);
// Initialises the contexts in the order of adding.
Task<> InitAsync(Progress progress = {});

}  // namespace Module
