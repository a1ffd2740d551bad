#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// What the publisher's standard game logs share. Each of them is an event whose values are texts in a fixed order.
namespace CommonLog {

namespace Constants {
inline constexpr char ChanceInfoEventName[] = "Chanceinfo";
inline constexpr char ClearInfoEventName[] = "Clearinfo";
inline constexpr char ClearInfoNarrownessEventName[] = "Clearinfo_Narrowness";
inline constexpr char MarrowbyInfoEventName[] = "Marrowby";
inline constexpr char PerformanceInfoEventName[] = "Performanceinfo";
inline constexpr char LoadingTimeEventName[] = "Loadingtime";
inline constexpr char BootTimeEventName[] = "BootTime";
}  // namespace Constants

// The port to the wallet, which binds it. Unbound, the player holds nothing.
inline int (*walletItemCount)(std::string_view itemId) = [](std::string_view) { return 0; };

class IAnalyticsTemplate {
public:
    virtual ~IAnalyticsTemplate() = default;
    virtual void LogEvent(const std::string& logName, const std::vector<std::string>& parameters) = 0;
};

// To the analytics facade, under its default mask.
class AnalyticsHelper final : public IAnalyticsTemplate {
public:
    void LogEvent(const std::string& logName, const std::vector<std::string>& parameters) override;
};

// Sends nothing and remembers the last event.
class MockAnalytics final : public IAnalyticsTemplate {
public:
    struct LastLog {
        std::string logName;
        std::vector<std::string> parameters;
    };

    void LogEvent(const std::string& logName, const std::vector<std::string>& parameters) override {
        lastLog = {logName, parameters};
    }

    LastLog lastLog;
};

}  // namespace CommonLog

namespace LogHelper {

void Log(const std::string& logName, const std::vector<std::string>& parameters);
// Null goes back to the facade.
void SetAnalyticsTemplate(std::shared_ptr<CommonLog::IAnalyticsTemplate> replacement);

}  // namespace LogHelper
