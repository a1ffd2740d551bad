#pragma once

#include <string>
#include <utility>
#include <vector>

namespace device {

// The help desk's SDK. The desktop has no line to support: both its screens are the resource "help.faq", in a
// SystemWindow named "HelpDesk" with the button "close". Scripted call: "helpDesk.instance" (yes, no).
class HelpDesk {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    // Null where the SDK is not to be had.
    static HelpDesk* GetInstance();
    virtual ~HelpDesk() = default;

    virtual void Install(const std::string& apiKey, const std::string& domainName, const std::string& appId,
                         const Pairs& config) = 0;
    virtual void RegisterDeviceToken(const std::string& token) = 0;
    // What support requests carry. In the journal a pair is "key=value".
    virtual void UpdateMetaData(const Pairs& metaData) = 0;
    virtual void ShowFAQs() = 0;
    virtual void ShowConversation() = 0;
};

}  // namespace device
