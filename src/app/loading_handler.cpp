#include "app/loading_handler.h"

#include "ads/consent/ks_consent_helper.h"
#include "analytics/analytics_helper.h"
#include "engine/scene/engine_scenes.h"
#include "engine/time/clock.h"
#include "modules/lock/indicator_with_message.h"
#include "platform/tasks/task_manager.h"

Routine LoadingHandler::StartGameAsync() {
    co_await KSConsentHelper::BeginAsync();
    co_await KSConsentHelper::BeginCmpAsync();
    co_await KSConsentHelper::BeginATTAsync();
    // A consent step may end on an SDK's thread.
    TaskManager::ExecuteOnMainThread(ActDone);
}

void LoadingHandler::ActDone() {
    AnalyticsHelper::LogEvent("LoadCompleteTime", {static_cast<float>(Time::Real()), "IN"});
    EngineScenes::Load("Play");
    // The first screen's transition takes it away.
    IndicatorWithMessage::Show(true, "Loading");
}
