/*
 * A console destination that keeps user properties itself, so that a printed event carries those
 * set before it.
 */
#pragma once

#include "analytics/core/analytics_sender.h"
#include "analytics/core/user_properties.h"

// Writes every event, under whatever mask, to the console.
class AnalyticsMockSender final : public IAnalyticsSender {
public:
    ANALYTICS_TYPE AnalyticsType() const override { return ANALYTICS_TYPE::NONE; }
    // A property that was never set reads as an empty text.
    std::string GetUserProperty(const std::string& key) const override { return properties.Find(key).value_or(""); }
    void SetUserProperty(const std::string& key, const std::string& value) override { properties.Set(key, value); }
    void SendLog(const std::string& eventName, EventParameters eventParameters) override;

private:
    UserProperties properties;
};
