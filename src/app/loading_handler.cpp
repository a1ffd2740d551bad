#include "app/loading_handler.h"

#include "analytics/analytics_helper.h"
#include "engine/scene/engine_scenes.h"
#include "engine/time/clock.h"
#include "modules/lock/indicator_with_message.h"
#include "platform/tasks/task_manager.h"

Routine LoadingHandler::StartGameAsync() {
    // A consent step may end on an SDK's thread.
    TaskManager::ExecuteOnMainThread(ActDone);
    co_return;
}

void LoadingHandler::ActDone() {
    AnalyticsHelper::LogEvent("LoadCompleteTime", {static_cast<float>(Time::Real()), "IN"});
    EngineScenes::Load("Play");
    // The first screen's transition takes it away.
    IndicatorWithMessage::Show(true, "Loading");
}
