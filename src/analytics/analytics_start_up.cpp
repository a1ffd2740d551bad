/*
 * Wires the analytics of this game together. RegisterActionEvents hands the counters and their
 * remote configuration to ActionEventManager, and BeforeFirstScene later runs the hooks that add
 * the senders and start the SDKs. The server clock is started apart from these, by a routine that
 * waits for the consent.
 */
#include "analytics/analytics_start_up.h"

#include "analytics/actions/action_event_manager.h"
#include "analytics/actions/game_action_events.h"
#include "analytics/analytics_helper.h"
#include "analytics/app_services/analytics_app_services_sender.h"
#include "analytics/app_services/app_services_initializer.h"
#include "analytics/app_services/crash_report_initializer.h"
#include "analytics/app_services/remote_action_event_config_helper.h"
#include "analytics/attribution/ad_revenue.h"
#include "analytics/attribution/analytics_attribution_sender.h"
#include "analytics/attribution/attribution_manager.h"
#include "analytics/attribution/attribution_object_script.h"
#include "analytics/core/analytics_manager.h"
#include "analytics/event_log/analytics_skellan_sender.h"
#include "engine/tasks/waits.h"
#include "net/time/server_time.h"
#include "platform/platform.h"
#include "platform/util/singleton.h"

namespace AnalyticsStartUp {
namespace {

void AddSenders() {
    AnalyticsHelper::AddSender(std::make_shared<AnalyticsAttributionSender>());
    AnalyticsHelper::AddSender(std::make_shared<AnalyticsAppServicesSender>());
    AnalyticsHelper::AddSender(std::make_shared<AnalyticsSkellanSender>());
}

// The event log uploads nothing without it. Not even its probe leaves before the terms are agreed.
Routine StartServerClock() {
    // The wait is in a routine, so start-up goes on while the player has yet to answer.
    co_await Until([] { return !Platform::IsConsentMissing(); });
    ServerTime::StartIfConfigured();
}

}  // namespace

void RegisterActionEvents() {
    // Each event is moved to the manager, which gets them in the order of the list, companions
    // ahead of their counters.
    for (auto& event : MakeGameActionEvents()) ActionEventManager::SetActionEvent(std::move(event));
    ActionEventManager::SetActionEventConfigHelper(std::make_unique<RemoteActionEventConfigHelper>());
}

// Refers to the shared instance, so the caller must not delete it.
IModuleContext& AttributionContext() { return Singleton<AttributionManager>::Instance(); }

void BeforeFirstScene() {
    // The senders come first, so that an event logged by a later hook finds them in place. Each
    // hook runs under a guard of its own rather than all of them under one.
    for (const auto hook : {AddSenders, AnalyticsManager::BindEvents, AppServicesInitializer::BeforeSceneLoad,
                            CrashReportInitializer::InitCrashReport, AttributionObjectScript::RegisterTemplate,
                            AdRevenueInitializer::BeforeSceneLoad, ActionEventManager::BeforeSceneLoad})
        RunGuarded(hook);
    StartRoutine(Owner::App(), StartServerClock());
}

}  // namespace AnalyticsStartUp
