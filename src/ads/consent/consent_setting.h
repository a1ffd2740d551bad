#pragma once

#include <string>

// Who asks for consent, and the pages that the consent windows link to: the resource named after the company.
struct KSConsentSetting {
    // What is missing is empty, and fails an assert.
    static KSConsentSetting Load();

    bool DidFillEverything() const;
    // Puts the company's name in place of "{0}".
    std::string WithCompany(std::string_view text) const;

    std::string companyDisplayName;
    std::string termsOfServiceURL, privacyPolicyURL, advertisingPartnersURL;
    std::string emailAddressForCRM;
    std::string termsOfServiceKRURL, privacyPolicyKRURL;
};
