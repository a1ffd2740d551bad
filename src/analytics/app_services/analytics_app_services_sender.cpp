/*
 * Converts events to the parameters of the backend SDK and passes them on through
 * AppServicesInitializer, as it does user properties. That gate may run a call at once, keep it
 * until its check has ended, or drop it. Events are therefore converted when they are logged, and
 * what waits owns all its data.
 */
#include "analytics/app_services/analytics_app_services_sender.h"

#include "analytics/app_services/app_services_initializer.h"
#include "analytics/core/analytics_utils.h"
#include "device/app_services/app_services.h"
#include "engine/base/strings.h"
#include "platform/diagnostics/debugger.h"

namespace {

using Parameter = device::AppServices::Parameter;

constexpr size_t kLongestText = 100;

// A value that holds a double stays a number; anything else is sent as text, to which the length
// limit applies.
Parameter ConvertEntryToParameter(const std::string& key, const EventValue& value, const std::string& eventName) {
    if (const double* number = value.As<double>()) return {key, *number};
    const std::string text = value.Text();
    // Tested before the assertion, so that the message is formatted just for a text that is too
    // long. It quotes the first ten characters instead of the whole text.
    if (AnalyticsUtils::Length(text) > kLongestText)
        Debugger::Assert(false, fmt::format("String parameter values can be up to {} characters long.: ({}, {}, {})",
                                            kLongestText, eventName, key, Strings::Left(text, 10)));
    return {key, AnalyticsUtils::TruncateText(text, kLongestText, "___")};
}

std::vector<Parameter> CreateAppServicesLogData(const std::string& eventName, const EventParameters& parameters) {
    std::vector<Parameter> data;
    for (const auto& [key, value] : parameters.dict) data.push_back(ConvertEntryToParameter(key, value, eventName));
    return data;
}

}  // namespace

std::string AnalyticsAppServicesSender::GetUserProperty(const std::string& key) const {
    Debugger::Log("AnalyticsAppServicesSender.GetUserProperty:: the SDK cannot read user properties: {}", key);
    return {};
}

void AnalyticsAppServicesSender::SetUserProperty(const std::string& key, const std::string& value) {
    Debugger::Log("AnalyticsAppServicesSender.SetUserProperty::{}-{}", key, value);
    AppServicesInitializer::SetUserPropertyWithInitSafety(key, value);
}

void AnalyticsAppServicesSender::SendLog(const std::string& eventName, EventParameters eventParameters) {
    // The name, the converted data and the JSON for the log line are captured by value, because
    // the action may run after this call has returned and eventParameters is gone.
    AppServicesInitializer::InvokeWithInitSafety(
        [eventName, data = CreateAppServicesLogData(eventName, eventParameters), json = eventParameters.ToJson()] {
            Debugger::Log("AnalyticsAppServicesSender.SendLog::{} {}", eventName, json);
            device::AppServices::Get().LogEvent(eventName, data);
        });
}

// From here on the gate drops whatever is still sent to this sender.
void AnalyticsAppServicesSender::OnQuit() { AppServicesInitializer::Release(); }
