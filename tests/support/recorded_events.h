#pragma once

#include "analytics/analytics_helper.h"

namespace test {

// A sender that keeps what it hears, each event as "name(key=value,key=value)". For tests from the analytics floor up.
class RecordedEvents final : public IAnalyticsSender {
public:
    // Adds one to the facade. The type NONE hears everything.
    static RecordedEvents& Add(ANALYTICS_TYPE type = ANALYTICS_TYPE::NONE) {
        const auto sender = std::make_shared<RecordedEvents>(type);
        if (!AnalyticsHelper::AddSender(sender)) throw std::logic_error("There is a sender of that type already");
        return *sender;
    }

    explicit RecordedEvents(ANALYTICS_TYPE type) : type(type) {}

    // Those that begin so; all are forgotten.
    std::vector<std::string> Take(std::string_view prefix = {}) {
        std::erase_if(events, [prefix](const std::string& event) { return !event.starts_with(prefix); });
        return std::exchange(events, {});
    }

    ANALYTICS_TYPE AnalyticsType() const override { return type; }
    std::string GetUserProperty(const std::string&) const override { return {}; }
    void SetUserProperty(const std::string&, const std::string&) override {}

    void SendLog(const std::string& eventName, EventParameters parameters) override {
        std::string values;
        for (const auto& [key, value] : parameters.dict)
            values += (values.empty() ? "" : ",") + key + "=" + value.Text();
        events.push_back(eventName + "(" + values + ")");
    }

private:
    ANALYTICS_TYPE type;
    std::vector<std::string> events;
};

}  // namespace test
