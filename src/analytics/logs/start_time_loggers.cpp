/*
 * Reports two start-up figures, each held to one report by a flag: the time until the first scene
 * was entered, and the time until SendLog was called. The boot logger is a pair of free functions
 * round a flag of the process; the loading logger is an object that registers itself and remembers
 * whether a pause came.
 */
#include "analytics/logs/start_time_loggers.h"

#include "analytics/analytics_helper.h"
#include "analytics/logs/daily_order.h"
#include "analytics/logs/log_helper.h"
#include "engine/io/prefs.h"
#include "engine/time/clock.h"
#include "modules/core/scene_base_events.h"
#include "platform/diagnostics/debugger.h"
#include "platform/platform.h"

namespace {

constexpr DailyOrder kDailyRunCount = {"LOADING_TIME_LOGGER_DAILY_RUN_COUNT", "LOADING_TIME_LOGGER_SEND_DATE"};
constexpr char kTotalRunCountKey[] = "LOADING_TIME_LOGGER_TOTAL_RUN_COUNT";

bool hasEnteredFirstScene = false;

float SecondsSinceStart() { return static_cast<float>(Time::Real()); }

}  // namespace

void BootTimeLogger::RegisterEvent() {
    if (!Platform::IsTOSAgreed()) return;
    Debugger::Log("BootTimeLogger.RegisterEvent");
    GameSceneEvent::OnDidEnter.Subscribe(Owner::App(), OnDidEnter);
}

void BootTimeLogger::OnDidEnter() {
    // The event can fire for later scenes too; the flag lets only the first through.
    if (std::exchange(hasEnteredFirstScene, true)) return;
    const float seconds = SecondsSinceStart();
    const auto sessionSeconds = static_cast<float>(Time::Unscaled());
    Debugger::Log("BootTimeLogger.OnDidEnter: {}, {}", seconds, sessionSeconds);
    AnalyticsHelper::LogEvent(CommonLog::Constants::BootTimeEventName, {seconds, sessionSeconds});
    Prefs::SetFloat("boottime", seconds);
}

LoadingTimeLogger::LoadingTimeLogger() {
    // Both counts go up here and not in SendLog, so runs whose loading is never reported are
    // counted too.
    Prefs::SetInt(kTotalRunCountKey, Prefs::GetInt(kTotalRunCountKey) + 1);
    kDailyRunCount.Next();
    CommonLogEventSender::Register(*this);
}

void LoadingTimeLogger::SendLog() {
    Debugger::Log("LoadingTimeLogger.SendLog hasBeenPaused: {}, hasBeenSent: {}", BoolText(hasBeenPaused),
                  BoolText(hasBeenSent));
    // A pause, once seen, blocks the report for good; otherwise the exchange marks it as sent
    // before the event goes out.
    if (hasBeenPaused || std::exchange(hasBeenSent, true)) return;
    AnalyticsHelper::LogEvent(CommonLog::Constants::LoadingTimeEventName,
                              {Prefs::GetInt(kTotalRunCountKey), kDailyRunCount.Current(), SecondsSinceStart()});
}
