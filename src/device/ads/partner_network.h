#pragma once

#include <string>
#include <vector>

namespace device {

// The settings class of the partner ad network's plug-in.
class PartnerNetwork {
public:
    static PartnerNetwork& Get();
    virtual ~PartnerNetwork() = default;

    virtual void setDataProcessingOptions(const std::vector<std::string>& options) = 0;
    virtual void setDataProcessingOptions(const std::vector<std::string>& options, int country, int state) = 0;
};

}  // namespace device
