/*
 * Passes data-processing options on to the partner network's SDK and, at start-up, sends the
 * limited-use option once, guarded by a stored flag.
 */
#include "ads/ad_settings.h"

#include "device/ads/partner_network.h"
#include "engine/base/console.h"
#include "engine/io/prefs.h"

void AdSettings::SetDataProcessingOptions(const std::vector<std::string>& options) {
    device::PartnerNetwork::Get().setDataProcessingOptions(options);
}

void AdSettings::SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) {
    device::PartnerNetwork::Get().setDataProcessingOptions(options, country, state);
}

void AdSettingSender::BeforeSceneLoad() {
    constexpr char kFlagKey[] = "VantorPlatform_PartnerAdsLduFlagEnabled";
    if (Prefs::HasKey(kFlagKey)) return Console::Info("Promotion LDU already enabled");
    AdSettings::SetDataProcessingOptions({"LDU"}, 0, 0);
    // Written after the options are handed over, so an exception there leaves the flag unset for
    // the next start.
    Prefs::SetInt(kFlagKey, 1);
    Console::Info("Promotion LDU enabled");
}
