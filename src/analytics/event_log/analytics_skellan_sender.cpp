#include "analytics/event_log/analytics_skellan_sender.h"

#include "analytics/constants.h"
#include "device/settings.h"
#include "engine/loop/application.h"
#include "platform/diagnostics/debugger.h"
#include "platform/util/safe_convert_util.h"

std::filesystem::path AnalyticsSkellanSender::LogDatabasePath() {
    return Application::DataFolder() / "analyticsskellansender.db";
}

std::string AnalyticsSkellanSender::GetUserProperty(const std::string& key) const {
    if (!Debugger::Assert(!key.empty(),
                          "AnalyticsSkellanSender.GetUserProperty key is null or empty and return empty string"))
        return {};
    const auto value = userProperties.Find(key);
    if (value)
        Debugger::Log("AnalyticsSkellanSender.GetUserProperty::{}-{}", key, *value);
    else
        Debugger::Warning("AnalyticsSkellanSender.GetUserProperty::{} is empty", key);
    return value.value_or("");
}

void AnalyticsSkellanSender::SetUserProperty(const std::string& key, const std::string& value) {
    if (!Debugger::Assert(!key.empty(), "AnalyticsSkellanSender.SetUserProperty key is null or empty")) return;
    Debugger::Log("AnalyticsSkellanSender.SetUserProperty::{}-{}", key, value);
    userProperties.Set(key, value);
}

void AnalyticsSkellanSender::SendLog(const std::string& eventName, EventParameters eventParameters) {
    if (Debugger::Assert(!eventName.empty(), "AnalyticsSkellanSender.SendLog eventName is null or empty"))
        DispatchLog(eventName, eventParameters.ToStringDictionary());
}

void AnalyticsSkellanSender::DispatchLog(const std::string& eventName, const TextMap& ps) {
    const LogSchema row = dataBuilder.CreateRow(eventName, ps);
    queue.Save(row);
    Debugger::Log("AnalyticsSkellanSender.QueueLog::LogData -{} [{}] {}| {} params", eventName,
                  row.TimeStamp.Format(SafeConvertUtil::GENERAL_FORMAT), row.LogSchemaId, row.Log.size());

    if (!dispatcher) {
        if (Application::NetworkReachability() == Application::Reachability::None) return;
        Debugger::Log("AnalyticsSkellanSender.QueueLog::dispatcher initialized - start to dispatching");
        dispatcher.emplace(device::Settings::Text("eventLog.url"), queue, dataBuilder, pace);
    }
    // No pass may follow a session's end. The row stays queued as well; the server tells the two by their id.
    if (eventName == AnalyticsBase::Constants::SESSION_EVENT) dispatcher->SendLogImmediately(row);
}
