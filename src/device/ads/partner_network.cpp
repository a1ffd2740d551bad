/*
 * Stands in for the ad network's settings on the desktop: both overloads only write a journal
 * entry under one call name, so a reader tells them apart by the number of arguments, one or
 * three.
 */
#include "device/ads/partner_network.h"

#include "device/base/journal.h"
#include "engine/base/strings.h"

namespace device {
namespace {

constexpr char kCall[] = "partnerNetwork.setDataProcessingOptions";

class DesktopPartnerNetwork final : public PartnerNetwork {
public:
    void setDataProcessingOptions(const std::vector<std::string>& options) override {
        // The whole list becomes a single argument: options "A" and "B" are recorded as "A+B".
        Journal::Record(kCall, {Strings::Join(options, "+")});
    }

    void setDataProcessingOptions(const std::vector<std::string>& options, int country, int state) override {
        Journal::Record(kCall, {Strings::Join(options, "+"), std::to_string(country), std::to_string(state)});
    }
};

}  // namespace

PartnerNetwork& PartnerNetwork::Get() {
    static DesktopPartnerNetwork network;
    return network;
}

}  // namespace device
