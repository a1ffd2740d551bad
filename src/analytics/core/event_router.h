#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <optional>

#include "analytics/core/analytics_sender.h"

// The road from a logged event to its senders: the consent gate, clean names, the mask, and the wait for the main
// thread. The senders are set at start-up and only read afterwards.
class EventRouter {
public:
    static EventRouter& Instance();

    bool AddSender(std::shared_ptr<IAnalyticsSender> sender);
    bool RemoveSender(ANALYTICS_TYPE type);
    int SenderCount() const { return static_cast<int>(senders.size()); }
    std::vector<IAnalyticsRequestableSender*> RequestableSenders() const;

    bool LogEvent(std::string_view eventName, ANALYTICS_TYPE mask, EventParameters parameters);
    // Sends what other threads have logged. A sender that fails loses its event, and the rest wait for the next time.
    void Flush();

    void SetUserProperty(std::string_view key, const std::string& value, ANALYTICS_TYPE mask = ANALYTICS_TYPE::ALL);
    std::string GetUserProperty(const std::string& key, ANALYTICS_TYPE mask) const;

private:
    struct AnalyticsInfo {
        std::shared_ptr<IAnalyticsSender> sender;
        std::string eventName;
        EventParameters eventParameters;
    };

    std::vector<std::shared_ptr<IAnalyticsSender>> SendersInside(ANALYTICS_TYPE mask) const;
    void Deliver(const std::shared_ptr<IAnalyticsSender>& sender, const std::string& eventName,
                 const EventParameters& parameters);
    std::optional<AnalyticsInfo> TakeWaiting();

    std::vector<std::shared_ptr<IAnalyticsSender>> senders;
    std::mutex queueMutex;
    std::deque<AnalyticsInfo> analyticsInfos;
};
