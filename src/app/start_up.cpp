#include "app/start_up.h"

#include "engine/loop/engine.h"
#include "engine/scene/engine_scenes.h"

namespace {

// Hooks run in the order written here. One that fails is logged, and the rest still run.
void AddStartHooks(Engine& engine) {
    const auto add = [&](StartPhase phase, std::initializer_list<Action> hooks) {
        for (const Action& hook : hooks) engine.AddStartHook(phase, hook);
    };
    // clang-format off
    add(StartPhase::SubsystemRegistration, {
    });
    add(StartPhase::AfterCodeLoaded, {
    });
    add(StartPhase::BeforeSplash, {
    });
    add(StartPhase::BeforeFirstScene, {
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
