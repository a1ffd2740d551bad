/*
 * Fills a setting from a JSON resource and checks that nothing is blank. One table ties each JSON
 * name to the string it fills, and both Load and DidFillEverything walk that table, so a new field
 * has to be entered there to be read and checked at all.
 */
#include "ads/consent/consent_setting.h"

#include <nlohmann/json.hpp>

#include "engine/base/strings.h"
#include "modules/json/json_resource.h"
#include "platform/diagnostics/debugger.h"

namespace {

constexpr char kCompanyName[] = "Kestrova";

constexpr std::pair<const char*, std::string KSConsentSetting::*> kFields[] = {
    {"companyDisplayName", &KSConsentSetting::companyDisplayName},
    {"termsOfServiceURL", &KSConsentSetting::termsOfServiceURL},
    {"privacyPolicyURL", &KSConsentSetting::privacyPolicyURL},
    {"advertisingPartnersURL", &KSConsentSetting::advertisingPartnersURL},
    {"emailAddressForCRM", &KSConsentSetting::emailAddressForCRM},
    {"termsOfServiceKRURL", &KSConsentSetting::termsOfServiceKRURL},
    {"privacyPolicyKRURL", &KSConsentSetting::privacyPolicyKRURL}};

}  // namespace

KSConsentSetting KSConsentSetting::Load() {
    KSConsentSetting setting;
    // A name that the JSON lacks leaves its field empty, which the assert below then reports. A
    // value that is present but not a string makes value() throw instead.
    ReadJsonResource(kCompanyName, [&setting](const nlohmann::ordered_json& json) {
        for (const auto& [name, field] : kFields) setting.*field = json.value(name, "");
    });
    Debugger::Assert(setting.DidFillEverything(), "KSConsent : Fill everything!");
    return setting;
}

bool KSConsentSetting::DidFillEverything() const {
    return std::ranges::none_of(kFields, [this](const auto& field) { return (this->*field.second).empty(); });
}

std::string KSConsentSetting::WithCompany(std::string_view text) const {
    return Strings::Replace(text, "{0}", companyDisplayName);
}
