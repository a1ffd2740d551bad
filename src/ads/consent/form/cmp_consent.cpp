/*
 * Holds the one installed consent form and passes each request on to it, answering NoInstance
 * itself while none is installed.
 */
#include "ads/consent/form/cmp_consent.h"

#include "platform/diagnostics/debugger.h"

namespace {

std::shared_ptr<ICmpConsent> installed;

// Takes its own share of the form, so that installing another one while this is suspended does not
// destroy the form in use.
Task<CmpConsentResult> Ask(std::shared_ptr<ICmpConsent> consent, Task<CmpConsentResult> (ICmpConsent::*show)()) {
    if (!consent) co_return CmpConsentResult{CmpStatusType::NoInstance, "No ICmpConsent implementation exists"};
    co_return co_await (*consent.*show)();
}

}  // namespace

std::string_view NameOf(CmpStatusType status) {
    // In the order of CmpStatusType, whose values index it: Obtained is 6 and finds the seventh
    // name.
    constexpr std::string_view kNames[] = {"NoInstance",  "BeforeLoad", "UpdateError", "LoadError", "ShowError",
                                           "NotRequired", "Obtained",   "ReadyToShow", "Agreed",    "Rejected"};
    return kNames[static_cast<int>(status)];
}

void CmpConsentHelper::SetCmpConsent(std::shared_ptr<ICmpConsent> consent) {
    Debugger::Assert(consent != nullptr, "CmpConsentHelper.SetCmpConsent consent is null");
    installed = std::move(consent);
}

Task<CmpConsentResult> CmpConsentHelper::ShowConsent() { return Ask(installed, &ICmpConsent::Show); }

Task<CmpConsentResult> CmpConsentHelper::ShowConsentAgain() { return Ask(installed, &ICmpConsent::ShowAgain); }
