/*
 * Forwards analytics calls and keeps no state of its own. Events, user properties and the senders
 * themselves are the business of EventRouter, while stages, items and account deletion go through
 * AnalyticsManager. The LogEvent overloads differ just in the form of their arguments: each turns
 * them into EventParameters and ends in the last overload, which alone calls the router.
 */
#include "analytics/analytics_helper.h"

#include "analytics/core/analytics_manager.h"
#include "analytics/sdk_event_names.h"

namespace AnalyticsBase::AnalyticsHelper {
namespace {

namespace Recommended = Constants::AppServicesRecommendEvents;

AnalyticsManager& Manager() { return AnalyticsManager::Instance(); }
EventRouter& Router() { return EventRouter::Instance(); }

}  // namespace

// Takes the values by value and moves them on, so a temporary list is not copied again here.
bool LogEvent(std::string_view eventName, EventValues values) {
    return LogEvent(eventName, Constants::DEFAULT_ANALYTICS_TYPE, EventParameters().SetValues(std::move(values)));
}

bool LogEvent(std::string_view eventName, ANALYTICS_TYPE analyticsType, std::initializer_list<EventValue> values) {
    return LogEvent(eventName, analyticsType, EventParameters().SetValues(values));
}

// The map's keys name the parameters, unlike the overloads that take values by position.
bool LogEvent(std::string_view eventName, ANALYTICS_TYPE analyticsType, const TextMap& ps) {
    return LogEvent(eventName, analyticsType, EventParameters::CreateFromStringDict(ps));
}

// A change that must apply to every event logged through this facade belongs here, since the other
// overloads end in this one.
bool LogEvent(std::string_view eventName, ANALYTICS_TYPE analyticsType, EventParameters eventParameters) {
    return Router().LogEvent(eventName, analyticsType, std::move(eventParameters));
}

void SetUserProperty(std::string_view key, const std::string& value) { Router().SetUserProperty(key, value); }

std::string GetUserProperty(const std::string& key, ANALYTICS_TYPE analyticsType) {
    return Router().GetUserProperty(key, analyticsType);
}

bool StartStageEvent(const std::string& stage, int level) { return Manager().StartStageEvent(stage, level); }
bool EndStageEvent(bool state, int, float, int level) { return Manager().EndStageEvent(state, level); }

// Spending and earning differ in just two names, the recommended event and the game's own one; the
// item's details are passed in the same order for both.
bool LogItemUse(const std::string& item, int count, int total, std::string_view where, float unitPrice) {
    return AnalyticsManager::LogItem(Recommended::SPEND_VIRTUAL_CURRENCY, Constants::IAP_Events::USE,
                                     {item, count, total, where, unitPrice});
}

bool LogItemEarn(const std::string& item, int count, int total, std::string_view where, float unitPrice) {
    return AnalyticsManager::LogItem(Recommended::EARN_VIRTUAL_CURRENCY, Constants::IAP_Events::EARN,
                                     {item, count, total, where, unitPrice});
}

// A success has no reason to give, so the second argument stays empty.
bool LogAccountDeleteSucceed() { return AnalyticsManager::LogAccountDelete("success", {}); }
bool LogAccountDeleteFailed(std::string_view reason) { return AnalyticsManager::LogAccountDelete("fail", reason); }

bool AddSender(std::shared_ptr<IAnalyticsSender> sender) { return Router().AddSender(std::move(sender)); }
// Passes on the type alone, so the argument need not be the very object that was added.
bool RemoveSender(const IAnalyticsSender& sender) { return Router().RemoveSender(sender.AnalyticsType()); }
int SenderCount() { return Router().SenderCount(); }

// Reaches the senders that are registered at the time of the call. One added later keeps its own
// interval, so call this after the senders have been added; the same holds for SetLogCountAtOnce.
void SetLogInterval(int millisecond) {
    for (IAnalyticsRequestableSender* sender : Router().RequestableSenders()) sender->SetInterval(millisecond);
}

void SetLogCountAtOnce(int count) {
    for (IAnalyticsRequestableSender* sender : Router().RequestableSenders()) sender->SetRequestCountAtOnce(count);
}

}  // namespace AnalyticsBase::AnalyticsHelper
