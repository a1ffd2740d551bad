#pragma once

#include <string>

// What the consent form recorded, under the keys of the IAB Transparency and Consent Framework.
namespace CMPDataAccess {

// Whether the player has allowed any vendor.
bool IsAgreed();
// One line for each value.
std::string GetHumanReadableTCString();

int GetCmpSdkID();
int GetCmpSdkVersion();
int GetPolicyVersion();
int GetGDPRApplicability();
std::string GetPublisherCC();
int GetPurposeOneTreatment();
int GetUseNonStandardTexts();
std::string GetTCString();
std::string GetVendorConsents();
std::string GetVendorLegitimateInterests();
std::string GetPurposeConsents();
std::string GetPurposeLegitimateInterests();
std::string GetSpecialFeaturesOptIns();
std::string GetPublisherRestrictions(int purposeId);
std::string GetPublisherConsent();
std::string GetPublisherLegitimateInterests();
std::string GetPublisherCustomPurposesConsents();
std::string GetPublisherCustomPurposesLegitimateInterests();

}  // namespace CMPDataAccess
