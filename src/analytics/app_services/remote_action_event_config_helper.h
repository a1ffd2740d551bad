#pragma once

#include "analytics/actions/action_event_config.h"
#include "device/app_services/remote_config.h"

// Fetches the action events' settings from the backend's remote configuration, once a run. When that fails, those of
// the last successful fetch stand in.
class RemoteActionEventConfigHelper final : public ActionEventConfigHelper, public Tracked {
public:
    // Both the remote value and the preference.
    static constexpr char CONFIG_DATASET_KEY[] = "ActionEventConfigDataSet";

    const std::vector<ActionEventConfig>& Configs() const override { return configs; }
    void Init() override;

    // Empty, with an error in the log, for anything but a JSON array of settings.
    static std::vector<ActionEventConfig> SafeDeserialize(const std::string& jsonStr);

private:
    void InitWithRemoteConfig();
    void FetchDataAsync();
    void FetchComplete(device::RemoteConfig::FetchEnd end);
    void TakeFetched();
    void TakeStored();

    std::vector<ActionEventConfig> configs;
};
