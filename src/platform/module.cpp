/*
 * Collects pointers to the subsystems' contexts at start-up and later runs each as one numbered
 * step of a task, with a share of the whole progress.
 */
#include "platform/module.h"

#include "platform/diagnostics/debugger.h"
#include "platform/util/type_name.h"

namespace Module {
namespace {

using AsyncUtility::AsTask, AsyncUtility::RunActions;

std::vector<IModuleContext*> moduleContexts;

void InitializeContext(int index, const Progress& progress) {
    IModuleContext& context = *moduleContexts[index];
    Debugger::Verbose("RunActions: Module.InitAsync: Called {0}: {1}", index, TypeName(typeid(context)));
    context.Initialize();
    // Reported only after Initialize has returned; an exception skips it.
    progress(1);
}

}  // namespace

void AddModuleContext(IModuleContext& context) { moduleContexts.push_back(&context); }

Task<> InitAsync(Progress progress) {
    const int count = static_cast<int>(moduleContexts.size());
    // With nothing to initialise, one step still reports 1, so whoever watches the progress sees
    // it finish.
    if (count == 0)
        return RunActions("Module.InitAsync Empty", 1, [=](int) { return AsTask([=] { CallIfSet(progress, 1.f); }); });
    return RunActions("Module.InitAsync", count,
                      [=](int i) { return AsTask([=] { InitializeContext(i, ProgressOfStep(progress, i, count)); }); });
}

}  // namespace Module
