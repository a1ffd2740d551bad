#include "analytics/app_services/remote_action_event_config_helper.h"

#include "analytics/app_services/app_services_initializer.h"
#include "engine/io/prefs.h"
#include "platform/diagnostics/debugger.h"
#include "platform/json/simple_json_converter.h"
#include "platform/util/safe_convert_util.h"

namespace {

using device::RemoteConfig;
using Json = nlohmann::ordered_json;

const char* Describe(RemoteConfig::FetchEnd end) {
    if (end == RemoteConfig::FetchEnd::Canceled) return "Fetch canceled.";
    return end == RemoteConfig::FetchEnd::Faulted ? "Fetch encountered an error." : "Fetch completed successfully!";
}

void LogFailure(const RemoteConfig::LastFetch& fetch) {
    if (fetch.reason == RemoteConfig::FailureReason::Throttled)
        Debugger::Log("Fetch throttled until {}", fetch.throttledEndTime.Format(SafeConvertUtil::GENERAL_FORMAT));
    else if (fetch.reason == RemoteConfig::FailureReason::Error)
        Debugger::Log("Fetch failed for unknown reason");
}

}  // namespace

void RemoteActionEventConfigHelper::Init() {
    Debugger::Log("RemoteActionEventConfigHelper.Init");
    AppServicesInitializer::InvokeWithInitSafety(WhileAlive(*this, [this] { InitWithRemoteConfig(); }));
}

void RemoteActionEventConfigHelper::InitWithRemoteConfig() {
    RemoteConfig::Get().SetDefaults({{CONFIG_DATASET_KEY, "[]"}}, WhileAlive(*this, [this] { FetchDataAsync(); }));
}

void RemoteActionEventConfigHelper::FetchDataAsync() {
    Debugger::Log("Fetching data...");
    RemoteConfig::Get().Fetch(TimeSpan::zero(), WhileAlive(*this, [this](auto end) { FetchComplete(end); }));
}

void RemoteActionEventConfigHelper::FetchComplete(RemoteConfig::FetchEnd end) {
    Debugger::Log(Describe(end));
    switch (const auto fetch = RemoteConfig::Get().Info(); fetch.status) {
        case RemoteConfig::FetchStatus::Success:
            return RemoteConfig::Get().Activate(WhileAlive(*this, [this] { TakeFetched(); }));
        case RemoteConfig::FetchStatus::Failure: TakeStored(); return LogFailure(fetch);
        case RemoteConfig::FetchStatus::Pending: return Debugger::Log("Latest Fetch call still pending.");
    }
}

void RemoteActionEventConfigHelper::TakeFetched() {
    const std::string text = RemoteConfig::Get().GetString(CONFIG_DATASET_KEY);
    Debugger::Log("Remote data loaded : {}", text);
    configs = SafeDeserialize(text);
    Prefs::SetString(CONFIG_DATASET_KEY, text);
    OnFetchComplete.Raise(*this);
}

void RemoteActionEventConfigHelper::TakeStored() {
    if (Prefs::HasKey(CONFIG_DATASET_KEY)) {
        const std::string text = Prefs::GetString(CONFIG_DATASET_KEY);
        Debugger::Log("playerPrefs data loaded : {}", text);
        configs = SafeDeserialize(text);
    }
    OnFetchComplete.Raise(*this);
}

std::vector<ActionEventConfig> RemoteActionEventConfigHelper::SafeDeserialize(const std::string& jsonStr) try {
    std::vector<ActionEventConfig> read;
    for (const Json& entry : SimpleJsonConverter::Deserialize<Json::array_t>(jsonStr))
        read.push_back({entry.value("key", ""), entry.value("cv30BoundaryValue", 0)});
    return read;
} catch (const Json::exception& failure) {
    Console::Error(fmt::format("fail deserialize config : {}", failure.what()));
    return {};
}
