// When a social identity belongs to another account than this device's.

#include "engine/tasks/waits.h"
#include "platform/diagnostics/debugger.h"
#include "services/account/orvane_session.h"

namespace OrvaneHelper {
namespace {

using Resolver = std::shared_ptr<IDuplicateLoginResolver>;

constexpr int TIMEOUT_SEC = 15;

// The registered resolver with the lowest executeOrder, or null before any is set.
Resolver duplicateLoginResolver;
// Empty until the first duplicate login, then the key from the latest one.
std::string linkedSessionKey;

// Asks at once and then after each second, 15 times in all, so a resolver that becomes ready after
// 2.5 seconds is noticed at the fourth check. The coroutine holds its own share of the resolver
// while it waits.
Task<bool> WaitUntilReadyToResolve(Resolver resolver) {
    for (int second = 0; second < TIMEOUT_SEC; ++second) {
        if (resolver->IsReadyToResolve()) co_return true;
        Debugger::Log("Orvane :: WaitUntilReadyToResolveDuplicateLogin : wait ..");
        co_await Delay(1);
    }
    Debugger::Log("--------------------- Orvane :: WaitUnitlReadyToResolve : timeout !!");
    co_return false;
}

// Uses this device's session, so the identity ends up with this device's account. No answer and a
// refusal both give false.
Task<bool> MoveIdentityHere(LoginBridge* bridge, std::string previousId) {
    const auto identity = Session::IdentityOf(*bridge);
    const Orvane::LinkSocialIdParam link{identity.socialType, identity.socialId, previousId};
    const auto reply = co_await Orvane::Backend::LinkSocialId(SessionKey(), link);
    co_return reply && reply->IsSuccess();
}

}  // namespace

const std::string& ServerSessionKey() { return linkedSessionKey; }

void SetDuplicateLoginResolver(Resolver resolver) {
    if (!Debugger::Assert(resolver != nullptr, "OrvaneHelper.SetDuplicateLoginResolver resolver is null")) return;
    // The strict comparison keeps the earlier of two equals: of orders 5, 3 and 3, the second one
    // stays.
    if (!duplicateLoginResolver || resolver->executeOrder() < duplicateLoginResolver->executeOrder())
        duplicateLoginResolver = std::move(resolver);
}

// The key and the state are set before the first wait, so that ServerSessionKey is already valid
// and WaitReady holds its callers back meanwhile. The caller must set another state afterwards, on
// failure too, or they would go on waiting.
Task<bool> Session::ResolveDuplicateLogin(LoginBridge* bridge, LoginInfo serverInfo, std::string serverSessionKey) {
    linkedSessionKey = serverSessionKey;
    SetCurrentState(LoginState::DuplicateLogin);

    // A copy, so that one resolver sees the whole resolution through even if another is registered
    // meanwhile.
    const Resolver resolver = duplicateLoginResolver;
    if (!Debugger::Assert(bool(resolver), "OrvaneHelper :: ResolveDuplicateLogin : duplicateLoginResolver is null"))
        co_return false;
    const bool isReady = co_await WaitUntilReadyToResolve(resolver);
    if (!isReady) co_return false;

    const std::string clientUserId = UserId().value_or("");
    const auto choice = co_await resolver->Execute(clientUserId, SessionKey(), serverInfo.userId, serverSessionKey);
    if (choice == ResolveDuplicateLoginResult::SelectClient) {
        Debugger::Log("OrvaneHelper :: ResolveDuplicateLogin : select client");
        const bool isMoved = co_await MoveIdentityHere(bridge, serverInfo.userId);
        // The resolver's closing step is skipped when the move fails, since its choice was not
        // applied.
        if (!isMoved) co_return false;
    } else if (choice == ResolveDuplicateLoginResult::SelectServer) {
        Debugger::Log("OrvaneHelper :: ResolveDuplicateLogin : select server");
        // The caller has already logged in to the linked account, so swapping the stored login and
        // the session key completes the switch.
        Account().Set(serverInfo);
        SetSessionKey(serverSessionKey);
    } else {
        Debugger::Log("OrvaneHelper :: ResolveDuplicateLogin : fail resolve (select) : Error");
    }
    // Also reached with Error, so the resolver has the last word on the outcome there too.
    co_return co_await resolver->ProcessAfterResolve(choice);
}

}  // namespace OrvaneHelper
