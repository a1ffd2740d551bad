/*
 * Prints an event to the console as JSON, with the user properties set so far merged in.
 */
#include "analytics/core/analytics_mock_sender.h"

#include "engine/base/console.h"

void AnalyticsMockSender::SendLog(const std::string& eventName, EventParameters eventParameters) {
    eventParameters.AddUserProperties(properties.All());
    Console::Info("AnalyticsMockSender.SendLog::eventName:" + eventName + ", data:" + eventParameters.ToJson());
}
