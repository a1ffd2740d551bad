/*
 * Passes named events to one shared template, which tests or other callers can replace.
 */
#include "analytics/logs/log_helper.h"

#include "analytics/analytics_helper.h"

void CommonLog::AnalyticsHelper::LogEvent(const std::string& logName, const std::vector<std::string>& parameters) {
    AnalyticsBase::AnalyticsHelper::LogEvent(logName, EventValues(parameters.begin(), parameters.end()));
}

namespace LogHelper {
namespace {

std::shared_ptr<CommonLog::IAnalyticsTemplate> analyticsTemplate;

}  // namespace

void Log(const std::string& logName, const std::vector<std::string>& parameters) {
    // Covers both the first use and a template set to null, so the pointer is valid below.
    if (!analyticsTemplate) analyticsTemplate = std::make_shared<CommonLog::AnalyticsHelper>();
    analyticsTemplate->LogEvent(logName, parameters);
}

// Takes a share of ownership, so the caller can keep its own pointer and look at the template
// later.
void SetAnalyticsTemplate(std::shared_ptr<CommonLog::IAnalyticsTemplate> replacement) {
    analyticsTemplate = std::move(replacement);
}

}  // namespace LogHelper
