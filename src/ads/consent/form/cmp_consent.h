#pragma once

#include <memory>
#include <string>

#include "engine/tasks/task.h"

enum class CmpStatusType {
    NoInstance,
    BeforeLoad,
    UpdateError,
    LoadError,
    ShowError,
    NotRequired,
    Obtained,
    ReadyToShow,
    Agreed,
    Rejected
};
std::string_view NameOf(CmpStatusType status);

struct CmpConsentResult {
    CmpStatusType status = CmpStatusType::BeforeLoad;
    std::string message;
};

// The form that asks for consent to personalised ads. Failures come back as statuses.
class ICmpConsent {
public:
    virtual ~ICmpConsent() = default;

    // Only where the player must be asked and has not been.
    virtual Task<CmpConsentResult> Show() = 0;
    // To change an earlier choice.
    virtual Task<CmpConsentResult> ShowAgain() = 0;
};

namespace CmpConsentHelper {

void SetCmpConsent(std::shared_ptr<ICmpConsent> consent);
Task<CmpConsentResult> ShowConsent();
Task<CmpConsentResult> ShowConsentAgain();

}  // namespace CmpConsentHelper
