#pragma once

#include "analytics/core/analytics_sender.h"
#include "analytics/event_log/fastlog_dispatcher.h"

// The publisher's own event log. Each event is stored at once as a row, which waits on the device, across runs,
// until it has been uploaded to the server under the setting "eventLog.url".
class AnalyticsSkellanSender final : public IAnalyticsSender, public IAnalyticsRequestableSender {
public:
    static std::filesystem::path LogDatabasePath();

    ANALYTICS_TYPE AnalyticsType() const override { return ANALYTICS_TYPE::SKELLAN; }
    std::string GetUserProperty(const std::string& key) const override;
    void SetUserProperty(const std::string& key, const std::string& value) override;
    void SendLog(const std::string& eventName, EventParameters eventParameters) override;

    void SetInterval(int milliseconds) override { pace.Interval = milliseconds; }
    void SetRequestCountAtOnce(int count) override { pace.RequestCountAtOnce = count; }

private:
    void DispatchLog(const std::string& eventName, const TextMap& ps);

    UserProperties userProperties;
    UploadPace pace;
    LogQueue queue{LogDatabasePath()};
    FastlogDataBuilder dataBuilder{userProperties};
    // Made by the first event that is logged while the device is online.
    std::optional<FastlogDispatcher> dispatcher;
};
