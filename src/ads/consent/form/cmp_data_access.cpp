/*
 * Reads the consent record through NativeDataStore, with one getter for each kind of value, and
 * derives from it a yes or no and a printable report. Nothing is cached here, so each call goes
 * back to the store. An absent key gives the default written in its getter. Off Android the store
 * gives nothing but defaults, so IsAgreed is false there.
 */
#include "ads/consent/form/cmp_data_access.h"

#include <fmt/format.h>

#include "ads/consent/form/native_data_store.h"
#include "engine/base/strings.h"

namespace CMPDataAccess {

using NativeDataStore::GetInt, NativeDataStore::GetString;

bool IsAgreed() {
    // One digit for each vendor.
    const std::string consents = GetVendorConsents();
    // "0010" counts as agreed, since one vendor is allowed. "0000" does not, nor does an absent
    // record or one of a single digit, whichever digit that is.
    return consents.size() > 1 && Strings::Contains(consents, "1");
}

std::string GetHumanReadableTCString() {
    std::string text;
    // Generic in the value, as some getters give numbers and others strings. The prefix is added
    // here, so an SDK id that was not recorded prints as "IABTCF_CmpSdkID: -1".
    const auto line = [&text](const char* name, const auto& value) {
        text += fmt::format("IABTCF_{}: {}\n", name, value);
    };
    line("CmpSdkID", GetCmpSdkID());
    line("CmpSdkVersion", GetCmpSdkVersion());
    line("PolicyVersion", GetPolicyVersion());
    line("gdprApplies", GetGDPRApplicability());
    line("PublisherCC", GetPublisherCC());
    line("PurposeOneTreatment", GetPurposeOneTreatment());
    line("UseNonStandardTexts", GetUseNonStandardTexts());
    line("TCString", GetTCString());
    line("VendorConsents", GetVendorConsents());
    line("VendorLegitimateInterests", GetVendorLegitimateInterests());
    line("PurposeConsents", GetPurposeConsents());
    line("PurposeLegitimateInterests", GetPurposeLegitimateInterests());
    line("SpecialFeaturesOptIns", GetSpecialFeaturesOptIns());
    line("PublisherRestrictions", GetPublisherRestrictions(0));
    line("PublisherConsent", GetPublisherConsent());
    line("PublisherLegitimateInterests", GetPublisherLegitimateInterests());
    line("PublisherCustomPurposesConsents", GetPublisherCustomPurposesConsents());
    line("PublisherCustomPurposesLegitimateInterests", GetPublisherCustomPurposesLegitimateInterests());
    return text;
}

// For this number and the next three, -1 means that nothing was recorded, which keeps that case
// apart from a stored 0.
int GetCmpSdkID() { return GetInt("IABTCF_CmpSdkID", -1); }
int GetCmpSdkVersion() { return GetInt("IABTCF_CmpSdkVersion", -1); }
int GetPolicyVersion() { return GetInt("IABTCF_PolicyVersion", -1); }
// Three answers are possible: 1 where the GDPR applies, 0 where it does not, and -1 while that is
// unknown.
int GetGDPRApplicability() { return GetInt("IABTCF_gdprApplies", -1); }
std::string GetPublisherCC() { return GetString("IABTCF_PublisherCC", "AA"); }
int GetPurposeOneTreatment() { return GetInt("IABTCF_PurposeOneTreatment", 0); }
int GetUseNonStandardTexts() { return GetInt("IABTCF_UseNonStandardTexts", 0); }
std::string GetTCString() { return GetString("IABTCF_TCString"); }
std::string GetVendorConsents() { return GetString("IABTCF_VendorConsents"); }
std::string GetVendorLegitimateInterests() { return GetString("IABTCF_VendorLegitimateInterests"); }
std::string GetPurposeConsents() { return GetString("IABTCF_PurposeConsents"); }
std::string GetPurposeLegitimateInterests() { return GetString("IABTCF_PurposeLegitimateInterests"); }
std::string GetSpecialFeaturesOptIns() { return GetString("IABTCF_SpecialFeaturesOptIns"); }
// Each purpose has a key of its own: purpose 3 reads "IABTCF_PublisherRestrictions3".
std::string GetPublisherRestrictions(int purposeId) {
    return GetString(fmt::format("IABTCF_PublisherRestrictions{0}", purposeId));
}
std::string GetPublisherConsent() { return GetString("IABTCF_PublisherConsent"); }
std::string GetPublisherLegitimateInterests() { return GetString("IABTCF_PublisherLegitimateInterests"); }
std::string GetPublisherCustomPurposesConsents() { return GetString("IABTCF_PublisherCustomPurposesConsents"); }
std::string GetPublisherCustomPurposesLegitimateInterests() {
    return GetString("IABTCF_PublisherCustomPurposesLegitimateInterests");
}

}  // namespace CMPDataAccess
