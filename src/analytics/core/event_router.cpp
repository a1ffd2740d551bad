/*
 * Leads each event past the consent check and the quit-time backup, cleans it, and gives every
 * sender inside the mask its own copy. On the main thread the copy is sent at once; on other
 * threads it waits in a queue until Flush, which therefore belongs on the main thread. The mutex
 * guards only that queue, so the sender list must not change while other threads log.
 */
#include "analytics/core/event_router.h"

#include "analytics/core/analytics_utils.h"
#include "analytics/core/backup_handler.h"
#include "platform/diagnostics/debugger.h"
#include "platform/platform.h"
#include "platform/util/singleton.h"

namespace {

// Reports a bad name through an assert, then repairs it, "stage-1" to "stage_1", so that the
// caller can carry on.
std::string Cleaned(std::string_view name, std::string_view complaint) {
    if (AnalyticsUtils::IsAlphanumericOrUnderscore(name)) return std::string(name);
    Debugger::Assert(false, std::string(complaint).append(name));
    return AnalyticsUtils::Convert2AlphanumericOrUnderscore(name);
}

}  // namespace

EventRouter& EventRouter::Instance() { return Singleton<EventRouter>::Instance(); }

bool EventRouter::AddSender(std::shared_ptr<IAnalyticsSender> sender) {
    // One sender per type: a null sender or a second one of the same type is refused.
    if (!sender || std::ranges::count(senders, sender->AnalyticsType(), &IAnalyticsSender::AnalyticsType)) return false;
    senders.push_back(std::move(sender));
    return true;
}

bool EventRouter::RemoveSender(ANALYTICS_TYPE type) {
    return std::erase_if(senders, [type](const auto& sender) { return sender->AnalyticsType() == type; }) > 0;
}

std::vector<IAnalyticsRequestableSender*> EventRouter::RequestableSenders() const {
    std::vector<IAnalyticsRequestableSender*> found;
    for (const auto& sender : senders)
        if (auto* requestable = dynamic_cast<IAnalyticsRequestableSender*>(sender.get())) found.push_back(requestable);
    return found;
}

std::vector<std::shared_ptr<IAnalyticsSender>> EventRouter::SendersInside(ANALYTICS_TYPE mask) const {
    auto inside = senders;
    std::erase_if(inside, [mask](const auto& sender) { return !IsInside(sender->AnalyticsType(), mask); });
    return inside;
}

bool EventRouter::LogEvent(std::string_view eventName, ANALYTICS_TYPE mask, EventParameters parameters) try {
    // Comes before the backup, so that an event without consent is not stored either.
    if (Platform::IsConsentMissing()) {
        Debugger::Log("AnalyticsManager.LogEvent:: EU/US users who don't consent can not use LogEvent");
        return false;
    }
    if (BackupHandler::CanOccurCrash()) {
        Debugger::Log(
            "AnalyticsManager.LogEvent::Stop to send a log due to a crash and backup log for Retry SendLog when "
            "restart app");
        // Stored with its mask and before any cleaning or naming, as those steps belong to a
        // normal pass through this function. The result is false although the event is kept.
        BackupHandler::BackupLogEvent({std::string(eventName), mask, std::move(parameters)});
        return false;
    }

    Debugger::Log("AnalyticsManager.LogEvent: START {}, {}", eventName, ToString(mask));
    const std::string name = Cleaned(eventName, "eventName must contain only alphanumeric or underscore, eventName : ");
    // Done once before the loop, because Deliver only reads the shared parameters.
    parameters.CheckAndConvert();
    for (const auto& sender : SendersInside(mask)) Deliver(sender, name, parameters);
    // True means that the event passed the checks, not that it arrived: the mask may select no
    // sender, and Deliver handles its own failures.
    return true;
} catch (const std::exception& failure) {
    Debugger::Log("LogEvent::{}, {}", failure.what(), Console::StackTrace());
    return false;
}

// Catches per sender, so that one failure does not keep the event from the others.
void EventRouter::Deliver(const std::shared_ptr<IAnalyticsSender>& sender, const std::string& eventName,
                          const EventParameters& parameters) try {
    // Built on the calling thread and outside the lock, so naming the values must work on any
    // thread.
    EventParameters copy = parameters.Build(*sender);
    // An event from the main thread can overtake older ones that still wait in the queue.
    if (IsMainThread()) return sender->SendLog(eventName, std::move(copy));
    const std::lock_guard lock(queueMutex);
    // The shared pointer keeps the sender alive until the event is sent, even if it is removed in
    // between.
    analyticsInfos.push_back({sender, eventName, std::move(copy)});
} catch (const std::exception& failure) {
    Debugger::Assert(false, fmt::format("LogEvent:: sender.AnalyticsType failed. {}, {}", failure.what(),
                                        ToString(sender->AnalyticsType())));
}

// The lock is free during SendLog, so other threads can go on queueing, and what they add
// meanwhile is sent in the same run.
void EventRouter::Flush() {
    while (auto info = TakeWaiting()) info->sender->SendLog(info->eventName, std::move(info->eventParameters));
}

std::optional<EventRouter::AnalyticsInfo> EventRouter::TakeWaiting() {
    const std::lock_guard lock(queueMutex);
    if (analyticsInfos.empty()) return std::nullopt;
    AnalyticsInfo oldest = std::move(analyticsInfos.front());
    analyticsInfos.pop_front();
    return oldest;
}

void EventRouter::SetUserProperty(std::string_view key, const std::string& value, ANALYTICS_TYPE mask) try {
    if (Platform::IsConsentMissing())
        return Debugger::Log(
            "AnalyticsManager.SetUserProperty:: EU/US users who don't consent can not use SetUserProperty");
    const std::string cleanKey = Cleaned(key, "UserPropertyKey must contain only alphanumeric or underscore, key : ");
    for (const auto& sender : SendersInside(mask)) sender->SetUserProperty(cleanKey, value);
} catch (const std::exception& failure) {
    Debugger::Log("AnalyticsManager.SetUserProperty::{}", failure.what());
}

std::string EventRouter::GetUserProperty(const std::string& key, ANALYTICS_TYPE mask) const {
    // With several senders inside the mask, the one added first answers.
    if (const auto inside = SendersInside(mask); !inside.empty()) return inside.front()->GetUserProperty(key);
    Debugger::Log("AnalyticsManager.GetUserProperty::No sender - {}, analyticsType : {}", key, ToString(mask));
    return {};
}
