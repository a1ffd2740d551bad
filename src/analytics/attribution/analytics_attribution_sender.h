#pragma once

#include "analytics/core/analytics_sender.h"
#include "analytics/core/user_properties.h"

// Hands events, with the user properties added, to the attribution SDK. Those logged before its start leave ahead of
// the first one after it.
class AnalyticsAttributionSender final : public IAnalyticsSender {
public:
    ANALYTICS_TYPE AnalyticsType() const override { return ANALYTICS_TYPE::ATTRIBUTION; }
    std::string GetUserProperty(const std::string& key) const override { return userProperty.Find(key).value_or(""); }
    void SetUserProperty(const std::string& key, const std::string& value) override { userProperty.Set(key, value); }
    void SendLog(const std::string& eventName, EventParameters eventParameters) override;

private:
    UserProperties userProperty;
    std::vector<std::pair<std::string, EventParameters>> beforeSendLog;
};
