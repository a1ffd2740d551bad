#include "analytics/app_services/remote_action_event_config_helper.h"

#include "analytics/app_services/app_services_initializer.h"
#include "analytics/app_services/remote_fetch_log.h"
#include "engine/io/prefs.h"
#include "platform/diagnostics/debugger.h"
#include "platform/json/simple_json_converter.h"

namespace {

using device::RemoteConfig;
using Json = nlohmann::ordered_json;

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
    const RemoteConfig::LastFetch fetch = RemoteConfig::Get().Info();
    LogFetchOutcome(end, fetch);
    if (fetch.status == RemoteConfig::FetchStatus::Failure) TakeStored();
    if (fetch.status == RemoteConfig::FetchStatus::Success)
        RemoteConfig::Get().Activate(WhileAlive(*this, [this] { TakeFetched(); }));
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
