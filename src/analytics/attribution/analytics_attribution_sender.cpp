#include "analytics/attribution/analytics_attribution_sender.h"

#include "analytics/attribution/attribution_manager.h"
#include "device/attribution.h"
#include "platform/diagnostics/debugger.h"

void AnalyticsAttributionSender::SendLog(const std::string& eventName, EventParameters eventParameters) {
    eventParameters.AddUserProperties(userProperty.All());
    beforeSendLog.emplace_back(eventName, std::move(eventParameters));
    if (!AttributionManager::IsInitialized()) return;

    for (const auto& [name, parameters] : std::exchange(beforeSendLog, {})) {
        device::Attribution::Get().SendEvent(name, parameters.ToStringDictionary().Entries());
        Debugger::Log("AnalyticsAttributionSender.SendLog::{} {}", name, parameters.ToJson());
    }
}
