#pragma once

#include "analytics/core/analytics_sender.h"
#include "platform/application_events.h"

// Hands events and user properties to the backend SDK's analytics, and releases that SDK at quit.
class AnalyticsAppServicesSender final : public IAnalyticsSender, public IApplicationEventListener {
public:
    AnalyticsAppServicesSender() { ApplicationEventHelper::AddListener(*this); }

    ANALYTICS_TYPE AnalyticsType() const override { return ANALYTICS_TYPE::APP_ANALYTICS; }
    // Always empty: the SDK does not tell.
    std::string GetUserProperty(const std::string& key) const override;
    void SetUserProperty(const std::string& key, const std::string& value) override;
    void SendLog(const std::string& eventName, EventParameters eventParameters) override;

    // After the listeners that still log when the game quits.
    int CallbackOrder() const override { return 32; }
    void OnQuit() override;
};
