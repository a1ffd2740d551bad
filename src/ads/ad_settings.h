#pragma once

#include <string>
#include <vector>

// The settings of the partner ad network, which serves ads through the ads SDK's mediation.
namespace AdSettings {

void SetDataProcessingOptions(const std::vector<std::string>& options);
void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state);

}  // namespace AdSettings

namespace AdSettingSender {

// Start-up hook: asks the partner network for limited data use, once for each installation.
void BeforeSceneLoad();

}  // namespace AdSettingSender
