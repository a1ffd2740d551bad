#pragma once

#include <memory>

#include "analytics/constants.h"
#include "analytics/core/analytics_sender.h"
#include "analytics/core/analytics_utils.h"

// Where every analytics event is reported:
//
//     AnalyticsHelper::LogEvent("LoadCompleteTime", {seconds, "IN"});
//     AnalyticsHelper::LogEvent("level_start", ANALYTICS_TYPE::APP_ANALYTICS, {{"level_name", stage}});
//
// While the player's consent is missing, events and user properties are dropped.
namespace AnalyticsBase::AnalyticsHelper {

// Events. Safe from any thread, but one logged off the main thread waits for the next resume. False when it was
// dropped. Positional values reach the senders as "v1" to "vN"; without a mask, all but the attribution service hear.
bool LogEvent(std::string_view eventName, EventValues values = {});
bool LogEvent(std::string_view eventName, ANALYTICS_TYPE analyticsType, std::initializer_list<EventValue> values = {});
bool LogEvent(std::string_view eventName, ANALYTICS_TYPE analyticsType, const TextMap& ps);
bool LogEvent(std::string_view eventName, ANALYTICS_TYPE analyticsType, EventParameters eventParameters);

// To every sender, and from the first one inside the mask. Safe from any thread.
void SetUserProperty(std::string_view key, const std::string& value);
std::string GetUserProperty(const std::string& key, ANALYTICS_TYPE analyticsType);

// One stage is open at a time: a second start, or an end without a start, is refused. `state` is true for a clear.
bool StartStageEvent(const std::string& stage, int level);
bool EndStageEvent(bool state, int starCount, float narrowness, int level);

// `total` is what the player holds afterwards.
bool LogItemUse(const std::string& item, int count, int total, std::string_view where, float unitPrice);
bool LogItemEarn(const std::string& item, int count, int total, std::string_view where, float unitPrice);

// Takes no token, so that none can reach a log.
bool LogAccountDeleteSucceed();
bool LogAccountDeleteFailed(std::string_view reason);

using AnalyticsUtils::SplitStrByPartLen;

// One sender of each type, added at start-up before any other thread logs.
bool AddSender(std::shared_ptr<IAnalyticsSender> sender);
bool RemoveSender(const IAnalyticsSender& sender);
int SenderCount();
// For the senders that upload in batches.
void SetLogInterval(int millisecond);
void SetLogCountAtOnce(int count);

}  // namespace AnalyticsBase::AnalyticsHelper

namespace AnalyticsHelper = AnalyticsBase::AnalyticsHelper;
