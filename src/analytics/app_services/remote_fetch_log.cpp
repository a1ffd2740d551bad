#include "analytics/app_services/remote_fetch_log.h"

#include "platform/diagnostics/debugger.h"
#include "platform/util/safe_convert_util.h"

using device::RemoteConfig;

namespace {

const char* Describe(RemoteConfig::FetchEnd end) {
    if (end == RemoteConfig::FetchEnd::Canceled) return "Fetch canceled.";
    return end == RemoteConfig::FetchEnd::Faulted ? "Fetch encountered an error." : "Fetch completed successfully!";
}

}  // namespace

void LogFetchOutcome(RemoteConfig::FetchEnd end, const RemoteConfig::LastFetch& fetch) {
    Debugger::Log(Describe(end));
    if (fetch.status == RemoteConfig::FetchStatus::Pending) return Debugger::Log("Latest Fetch call still pending.");
    if (fetch.status != RemoteConfig::FetchStatus::Failure) return;
    if (fetch.reason == RemoteConfig::FailureReason::Throttled)
        Debugger::Log("Fetch throttled until {}", fetch.throttledEndTime.Format(SafeConvertUtil::GENERAL_FORMAT));
    else if (fetch.reason == RemoteConfig::FailureReason::Error)
        Debugger::Log("Fetch failed for unknown reason");
}
