#pragma once

#include "analytics/analytics_type.h"
#include "analytics/core/event_parameters.h"

// One destination of analytics events. SendLog is called on the main thread only, the rest on any.
class IAnalyticsSender {
public:
    virtual ~IAnalyticsSender() = default;

    virtual ANALYTICS_TYPE AnalyticsType() const = 0;
    virtual std::string GetUserProperty(const std::string& key) const = 0;
    virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;
    virtual EventParameters MakeParamsFromValues(const EventValues& values) const {
        return EventParameters::CreateDictFromValues(values);
    }
    virtual void SendLog(const std::string& eventName, EventParameters eventParameters) = 0;
};

// A sender that uploads in batches.
class IAnalyticsRequestableSender {
public:
    virtual ~IAnalyticsRequestableSender() = default;

    virtual void SetInterval(int milliseconds) = 0;
    virtual void SetRequestCountAtOnce(int count) = 0;
};

// For a sender that finds itself unusable.
struct InvalidAnalyticsSenderException : std::runtime_error {
    explicit InvalidAnalyticsSenderException(const std::string& message = {}) : runtime_error(message) {}
};
