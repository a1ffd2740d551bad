/*
 * Logs events by name directly to the backend SDK, each from a routine that first waits for the
 * end of its check. RetentionEvent builds on this and keeps a preference for each day it has
 * logged.
 */
#include "analytics/app_services/app_services_event.h"

#include <fmt/format.h>

#include "analytics/app_services/app_services_initializer.h"
#include "device/app_services/app_services.h"
#include "engine/io/prefs.h"
#include "engine/tasks/waits.h"
#include "engine/time/clock.h"
#include "platform/profile.h"
#include "platform/tasks/task_manager.h"

namespace AppServicesEvent {
namespace {

Routine WaitAppServicesInit(Action func) {
    while (!AppServicesInitializer::FinishedCheck()) co_await Delay(1);
    func();
}

}  // namespace

void LogEvent(std::string eventName) {
    TaskManager::StartRoutine(WaitAppServicesInit([eventName] { device::AppServices::Get().LogEvent(eventName); }));
}

void RetentionEvent(const std::vector<int>& daysToCheck) {
    // Both dates are midnights: an installation at 23:50 is on day 1 twenty minutes later.
    const int day = static_cast<int>(TotalDays(Clock::Today() - Profile::InstallTime().Date()));
    const std::string loggedKey = fmt::format("RE_D{}", day);
    if (!std::ranges::count(daysToCheck, day) || Prefs::GetInt(loggedKey) != 0) return;
    // Saved before the event is logged, so another call on the same day, even in a later run,
    // stops above.
    Prefs::SetInt(loggedKey, 1);
    Prefs::Save();
    LogEvent(fmt::format("fb_d{}", day));
}

}  // namespace AppServicesEvent
