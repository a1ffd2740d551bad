#pragma once

#include "ads/consent/form/cmp_consent.h"

// The consent form of the library that comes with the ads SDK.
class AdSdkCmpConsent final : public ICmpConsent {
public:
    // Start-up hook: asks the library early, so that its answer is there when the loading screen needs it.
    static void Load();

    Task<CmpConsentResult> Show() override;
    Task<CmpConsentResult> ShowAgain() override;
};
