#pragma once

#include "platform/config/config_manager.h"

// One service's section of the build settings: loaded at first use, and again for another target environment.
template <class Config>
class ServiceSection {
public:
    // The defaults while it cannot be loaded.
    static Config Get() {
        if (!section) section = TorvikConfig::ConfigManager::GetConfig<Config>(Config::kKey);
        return section.value_or(Config());
    }

    static void FollowTargetEnvironment() {
        TorvikConfig::ConfigManager::OnChangeTargetEnvironment.Subscribe(Owner::App(), [](auto environment) {
            section = TorvikConfig::ConfigManager::GetConfig<Config>(environment, Config::kKey);
        });
    }

private:
    static inline std::optional<Config> section;
};
