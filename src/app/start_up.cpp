#include "app/start_up.h"

#include "analytics/analytics_start_up.h"
#include "analytics/core/backup_handler.h"
#include "analytics/logs/performance_loggers.h"
#include "analytics/logs/start_time_loggers.h"
#include "app/data_sync.h"
#include "app/engine_scenes.h"
#include "app/views.h"
#include "data/wallet/marrowby_instance.h"
#include "engine/loop/engine.h"
#include "modules/caches/cache_helpers.h"
#include "net/match/match_game_service.h"
#include "net/sync/data_sync_helper.h"
#include "platform/debugger_initializer.h"
#include "platform/json/simple_json_converter.h"
#include "platform/platform_context.h"
#include "platform/publisher_transfer.h"
#include "platform/util/singleton.h"

namespace {

// The platform initialises them in this order.
void AddModuleContexts() {
    Module::AddModuleContext(AnalyticsStartUp::AttributionContext());
    Module::AddModuleContext(Singleton<PlatformContext>::Instance());
    Module::AddModuleContext(Singleton<MarrowbyInstance>::Instance());
}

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
        AnalyticsStartUp::RegisterActionEvents,
    });
    add(StartPhase::BeforeSplash, {
        VantorPlatform::Debugger::OnRuntimeMethodLoad,
        BootTimeLogger::RegisterEvent,
    });
    add(StartPhase::BeforeFirstScene, {
        DefaultSimpleJsonSerializer::Initialize,
        ApplicationEventHelper::Initialize,
        PublisherTransfer::Init,
        FontAssetCacheSystem::FontAssetCacheHelper::InitializeOnLoad,
        AddModuleContexts,
        AnalyticsStartUp::BeforeFirstScene,
        InstallDataSync,
        DataSyncHelper::BeforeSceneLoad,
        InitializeGameService::BeforeSceneLoad,
        RegisterTemplates,
    });
    add(StartPhase::AfterFirstScene, {
        BackupHandler::AfterSceneLoad,
        PerformanceInfoLogger::Initialize,
    });
    // clang-format on
}

}  // namespace

void PrepareGame(Engine& engine) {
    AddStartHooks(engine);
    RegisterEngineScenes();
}
