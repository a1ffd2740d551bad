#include "app/start_up.h"

#include "engine/loop/engine.h"
#include "engine/scene/engine_scenes.h"
#include "platform/debugger_initializer.h"
#include "platform/json/simple_json_converter.h"
#include "platform/platform_context.h"
#include "platform/publisher_transfer.h"
#include "platform/util/singleton.h"

namespace {

// The platform initialises them in this order.
void AddModuleContexts() { Module::AddModuleContext(Singleton<PlatformContext>::Instance()); }

// Hooks run in the order written here. One that fails is logged, and the rest still run.
void AddStartHooks(Engine& engine) {
    const auto add = [&](StartPhase phase, std::initializer_list<Action> hooks) {
        for (const Action& hook : hooks) engine.AddStartHook(phase, hook);
    };
    // clang-format off
    add(StartPhase::SubsystemRegistration, {
        DebuggerInitializer::Install,
    });
    add(StartPhase::AfterCodeLoaded, {
    });
    add(StartPhase::BeforeSplash, {
        VantorPlatform::Debugger::OnRuntimeMethodLoad,
    });
    add(StartPhase::BeforeFirstScene, {
        DefaultSimpleJsonSerializer::Initialize,
        ApplicationEventHelper::Initialize,
        PublisherTransfer::Init,
        AddModuleContexts,
    });
    add(StartPhase::AfterFirstScene, {
    });
    // clang-format on
}

// The first is loaded at start.
void RegisterEngineScenes() {}

}  // namespace

void PrepareGame(Engine& engine) {
    AddStartHooks(engine);
    RegisterEngineScenes();
}
