#pragma once

#include <optional>
#include <string>

#include "engine/tasks/task.h"

namespace AdRevenueInitializer {

// Start-up hook: the attribution SDK's ad-revenue connector starts together with that SDK.
void BeforeSceneLoad();

}  // namespace AdRevenueInitializer

namespace AdRevenueHelper {

// The most that a thousand impressions of that type ("BANNER", "INTERSTITIAL", "VIDEO") may be worth here, from the
// server under the setting "attribution.ecpmCapRoot". Nothing, and so no cap, without a number within three seconds.
Task<std::optional<double>> GetECPMCap(std::string adType);

}  // namespace AdRevenueHelper
