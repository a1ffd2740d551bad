// Names the account in analytics rows and support requests.

#include "analytics/app_services/app_services_initializer.h"
#include "platform/diagnostics/debugger.h"
#include "services/account/orvane_helper.h"
#include "services/help/help.h"

namespace OrvaneHelper {
namespace {

// Two keys keep an id from a completed login apart from one that was merely stored when a login
// failed.
constexpr char kUserIdKey[] = "orvane_user_id";
constexpr char kFailedUserIdKey[] = "orvane_fail_user_id";

// Handles the end of start-up and of a social login alike, as both events carry the same
// arguments. After a success the id goes to analytics and the help desk, after a failure to the
// help desk alone.
void SetUserPropertyWhenCompleteInit(LoginResult result, LoginBridge::TYPE type) {
    const auto userId = UserId();
    if (result == LoginResult::Success || result == LoginResult::SuccessWithResolveDuplicateLogin) {
        if (!userId)
            return Debugger::Log("OrvaneHelper :: could not set userId to user property. because userId is null");
        AppServicesInitializer::SetUserPropertyWithInitSafety(kUserIdKey, *userId);
        return Help::SetCustomMetaData(kUserIdKey, *userId);
    }

    Debugger::Log("OrvaneHelper :: could not set userId to user property. because login result : {} / bridge : {}",
                  NameOf(result), NameOf(type));
    // A failed login can still have an id, stored by an earlier one.
    if (!userId) return;
    Debugger::Log("$OrvaneHelper :: but have a UserId");
    Help::SetCustomMetaData(kFailedUserIdKey, *userId);
}

}  // namespace

void AfterAssembliesLoaded() {
    OnCompleteInit.Subscribe(Owner::App(), SetUserPropertyWhenCompleteInit);
    // A social login can switch the device to the linked account, so the id must be reported
    // again.
    OnCompleteSocialLogin.Subscribe(Owner::App(), SetUserPropertyWhenCompleteInit);
}

}  // namespace OrvaneHelper
