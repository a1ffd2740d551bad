/*
 * Prepares the engine before it starts: PrepareGame fills in two callbacks of the interface code,
 * queues the start hooks by phase and registers the engine scenes. Nothing in the hook lists runs
 * here; they are only handed to the engine. Some hooks are themselves lists, such as
 * AddModuleContexts and RegisterTemplates, so their place in a phase fixes when everything inside
 * them happens. Moving a line within a phase therefore changes the start-up order as much as
 * moving it to another phase.
 */
#include "app/start_up.h"

#include "ads/ad_manager.h"
#include "ads/ad_settings.h"
#include "ads/consent/form/ad_sdk_cmp_consent.h"
#include "ads/sdk/mediation_helper.h"
#include "analytics/analytics_start_up.h"
#include "analytics/core/backup_handler.h"
#include "analytics/logs/performance_loggers.h"
#include "analytics/logs/start_time_loggers.h"
#include "app/data_sync.h"
#include "app/director.h"
#include "app/engine_scenes.h"
#include "app/service_bindings.h"
#include "app/views.h"
#include "data/wallet/marrowby_instance.h"
#include "devtools/cheatpad/cheat_pad_manager.h"
#include "devtools/cheatpad/window_cheat_views.h"
#include "devtools/solver/environment_argument_helper.h"
#include "engine/loop/engine.h"
#include "modules/caches/cache_helpers.h"
#include "net/match/match_game_service.h"
#include "net/sync/data_sync_helper.h"
#include "platform/debugger_initializer.h"
#include "platform/json/simple_json_converter.h"
#include "platform/platform_context.h"
#include "platform/publisher_transfer.h"
#include "platform/util/singleton.h"
#include "screens/account/user_data_deletion_helper.h"
#include "services/account/orvane_backend.h"
#include "services/account/orvane_helper.h"
#include "services/controlcenter/control_center.h"
#include "services/gifts/tollimer_backend.h"
#include "services/help/help_desk_manager.h"
#include "services/socialsdk/social_sdk_initializer.h"
#include "style/controls.h"
#include "ui/sprites/ui_scrollbar_ext.h"

namespace {

// The platform initialises them in this order.
void AddModuleContexts() {
    Module::AddModuleContext(AnalyticsStartUp::AttributionContext());
    Module::AddModuleContext(Singleton<PlatformContext>::Instance());
    Module::AddModuleContext(Singleton<MarrowbyInstance>::Instance());
    Module::AddModuleContext(Singleton<HelpDeskManager>::Instance());
    Module::AddModuleContext(AdManager::Instance());
}

// Wraps the call and its argument in a function without parameters, the form that the hook lists
// take.
void InstallConsentForm() { CmpConsentHelper::SetCmpConsent(std::make_shared<AdSdkCmpConsent>()); }

// Hooks run in the order written here. One that fails is logged, and the rest still run.
void AddStartHooks(Engine& engine) {
    // Adds the hooks one at a time, so a phase's order is that of its list.
    const auto add = [&](StartPhase phase, std::initializer_list<Action> hooks) {
        for (const Action& hook : hooks) engine.AddStartHook(phase, hook);
    };
    // clang-format off
    add(StartPhase::SubsystemRegistration, {
        UserDataDeletionHelper::CheckAccountDeletion,
        OrvaneHelper::CheckAccountDeletion,
        DebuggerInitializer::Install,
    });
    // InstallConsentForm sets the consent form before AdSdkCmpConsent::Load runs, and the login
    // bridges are added before the OrvaneHelper hook of this phase.
    add(StartPhase::AfterCodeLoaded, {
        AddLoginBridges,
        InstallConsentForm,
        AdSdkCmpConsent::Load,
        AnalyticsStartUp::RegisterActionEvents,
        OrvaneConfig::AfterAssembliesLoaded,
        TollimerConfig::AfterAssembliesLoaded,
        OrvaneHelper::AfterAssembliesLoaded,
        Director::SetOrvaneCallback,
    });
    add(StartPhase::BeforeSplash, {
        VantorPlatform::Debugger::OnRuntimeMethodLoad,
        BootTimeLogger::RegisterEvent,
    });
    // The module contexts are added ahead of AnalyticsStartUp's hook, and InstallDataSync runs
    // ahead of DataSyncHelper's. Templates are registered in this phase so that they are known
    // when the first scene begins.
    add(StartPhase::BeforeFirstScene, {
        DefaultSimpleJsonSerializer::Initialize,
        ApplicationEventHelper::Initialize,
        PublisherTransfer::Init,
        FontAssetCacheSystem::FontAssetCacheHelper::InitializeOnLoad,
        AdSettingSender::BeforeSceneLoad,
        AdSdkMediationHelper::BeforeSceneLoad,
        AddModuleContexts,
        AnalyticsStartUp::BeforeFirstScene,
        InstallDataSync,
        DataSyncHelper::BeforeSceneLoad,
        InitializeGameService::BeforeSceneLoad,
        RegisterTemplates,
        CheatPadManager::CreateCheatPadManager,
        OfferWindowCheatTabs,
        EnvironmentArgumentHelper::StartApplication,
        ControlCenter::BeforeSceneLoad,
        SocialSdkInitializer::BeforeSceneLoad,
        OrvaneHelper::Init,
    });
    add(StartPhase::AfterFirstScene, {
        InstallStoreUpdateSources,
        BackupHandler::AfterSceneLoad,
        PerformanceInfoLogger::Initialize,
    });
    // clang-format on
}

}  // namespace

void PrepareGame(Engine& engine) {
    style::addScrollbar = [](ScrollArea& list) { UIScrollbarExt::AddTo(list); };
    // Asked anew on each call, as a banner can come and go while the game runs. The ad manager is
    // fetched inside the lambda too, so setting the callback does not touch it before the hooks
    // have run. Without a banner nothing is covered, hence 0.
    DropDown::coveredBottomInPixel = [] {
        const AdManager& ads = AdManager::Instance();
        return ads.IsBannerShown() ? static_cast<float>(AdManager::GetBannerHeightInPixel()) : 0.f;
    };
    AddStartHooks(engine);
    RegisterEngineScenes();
}
