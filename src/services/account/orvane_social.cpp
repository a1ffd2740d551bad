// Linking and unlinking social identities, and deleting the account.

#include "analytics/analytics_helper.h"
#include "engine/tasks/waits.h"
#include "platform/diagnostics/debugger.h"
#include "services/account/orvane_session.h"

namespace OrvaneHelper {
namespace {

using namespace Session;
using enum LoginResult;
using TYPE = LoginBridge::TYPE;

// Lets a coroutine log its reason and return the result in one statement.
template <class Result>
Result Logged(Result result, std::string_view line) {
    Debugger::Log(line);
    return result;
}

// Turns the bridge's callback into a task. This is no coroutine, so the login starts during the
// call and not at the await. The callback holds a copy of the promise that shares its state, so it
// may answer after this function has returned, or before.
Task<bool> LogInNatively(LoginBridge& bridge) {
    const Promise<bool> answer;
    bridge.Login([answer](bool isLoggedIn) { answer.Resolve(isLoggedIn); });
    return answer.Result();
}

// For an identity that the server does not know: links it to this device's account, with no
// previous account to name.
Task<LoginResult> LinkNewIdentity(Orvane::GetSocialIdParam identity) {
    const Orvane::LinkSocialIdParam link{identity.socialType, identity.socialId, ""};
    Debugger::Log("OrvaneHelper :: SocialLogin : result is not found");
    Debugger::Log(
        "OrvaneHelper :: SocialLogin : LinkSocialId param : socialType : {} / socialId : {} / previousId : {}",
        link.socialType, link.socialId, link.previousId);
    const auto reply = co_await Orvane::Backend::LinkSocialId(SessionKey(), link);
    if (!reply) co_return VantorLoginFail;
    Debugger::Log("OrvaneHelper :: SocialLogin : LinkSocialId Response : {} / {}", reply->result, reply->reason);
    co_return reply->IsSuccess() ? Success : VantorLoginFail;
}

// For an identity that the server already links to an account. If that is this device's own, there
// is nothing to do; otherwise the linked account is logged in to, and the resolver chooses between
// the two.
Task<LoginResult> JoinLinkedAccount(LoginBridge* bridge, LoginInfo linked) {
    if (linked.userId.empty()) co_return Logged(VantorLoginFail, "linkedUserId is null");
    if (linked.password.empty()) co_return Logged(VantorLoginFail, "linkedPassword is null");
    // Without a stored account UserId is empty and equals no string, so the login goes ahead.
    if (linked.userId == UserId()) co_return Success;

    Debugger::Log("OrvaneHelper :: social linked userId : {} / local saved userId : {}", linked.userId,
                  UserId().value_or(""));
    Debugger::Log("OrvaneHelper :: login with social linked id and pw. id : {}", linked.userId);
    // The new session is only passed on to the resolution, so this device's own key stays in force
    // unless the linked account is chosen.
    const auto reply = co_await Orvane::Backend::Login(linked);
    if (!reply) co_return VantorLoginFail;
    Debugger::Log("OrvaneHelper :: SocialLogin : Login Response : {} / {}", reply->result, reply->reason);
    if (!reply->IsSuccess()) co_return VantorLoginFail;

    const bool isResolved = co_await ResolveDuplicateLogin(bridge, linked, reply->session);
    // The resolution leaves the state at DuplicateLogin. It is reset whatever the outcome, or
    // WaitReady would never return.
    SetCurrentState(LoginState::Connected);
    co_return isResolved ? SuccessWithResolveDuplicateLogin : VantorLoginFail;
}

// Goes from the cheap checks to the network's own login and then to the server. The session key is
// checked before the player is asked to log in, because every request that follows needs it.
Task<LoginResult> LogInThrough(LoginBridge* bridge) {
    if (!bridge) co_return NotSupportedSocial;
    if (SessionKey().empty()) co_return Logged(VantorLoginFail, "OrvaneHelper :: SocialLogin : SessionKey is null");
    const bool isLoggedIn = co_await LogInNatively(*bridge);
    if (!isLoggedIn) co_return Logged(NativeLoginFail, "OrvaneHelper :: SocialLogin : fail bridge login");

    // Read only after the login, as a bridge has no id before it.
    const auto identity = IdentityOf(*bridge);
    Debugger::Log("OrvaneBase :: SocialLogin :: getSocialParam : {} / {}", identity.socialType, identity.socialId);
    const auto reply = co_await Orvane::Backend::GetSocialId(SessionKey(), identity);
    Debugger::Log("OrvaneBase :: SocialLogin :: socialId : {}", identity.socialId);
    if (!reply) co_return VantorLoginFail;
    Debugger::Log("OrvaneBase :: SocialLogin :: getSocialIdResponse result : {} / reason : {}", reply->result,
                  reply->reason);
    Debugger::Log("OrvaneBase :: SocialLogin :: getSocialIdResponse userId : {}", reply->userId);

    // Only these two results are singled out. Any other goes on to JoinLinkedAccount, which turns
    // down a reply without an id or a password.
    if (reply->result == "failure") co_return VantorLoginFail;
    if (reply->result == "not found") co_return co_await LinkNewIdentity(identity);
    const LoginInfo linked{reply->userId, reply->password};
    co_return co_await JoinLinkedAccount(bridge, linked);
}

ErrorReason Failed(std::string reason) { return {false, std::move(reason)}; }

// With a bridge, the player must log in to the network again before the server is asked to delete
// anything. Exceptions become a failed outcome, so the caller has a single form of failure to
// handle.
Task<ErrorReason> DeleteUserInternal(LoginBridge* bridge) try {
    Debugger::Log("OrvaneHelper.DeleteUserInternal");
    Debugger::Log("OrvaneHelper.DeleteUserInternal. Relogin");
    if (bridge) {
        // Drops the remembered login, so that the one below does not build on it.
        if (bridge->Type() == TYPE::APPLE) bridge->Reset();
        // The login is under way once this returns; its answer is awaited below.
        Task<bool> login = LogInNatively(*bridge);
        Debugger::Log("OrvaneHelper.DeleteUser. Relogin Done");
        const bool isLoggedIn = co_await std::move(login);
        if (!isLoggedIn) co_return Failed("Login Failed");
    }

    const auto reply = co_await Orvane::Backend::DeleteId(SessionKey());
    if (!reply) co_return Failed("DeleteId response is null");
    if (!reply->IsSuccess()) co_return Failed(reply->reason);
    Debugger::Log("OrvaneHelper.DeleteUserAsync. userid: {}", UserId().value_or(""));
    Debugger::Log("OrvaneHelper.DeleteUserAsync success. userid: {}", UserId().value_or(""));
    co_return ErrorReason::Ok();
} catch (const std::exception& failure) {
    Debugger::Error("OrvaneHelper.DeleteUser failed exception {}.", failure.what());
    co_return Failed(failure.what());
}

}  // namespace

Orvane::GetSocialIdParam Session::IdentityOf(LoginBridge& bridge) { return {NameOf(bridge.Type()), bridge.UniqueId()}; }

// Looks once a frame, without a limit, whether the bridge is ready. The stored type is cleared
// last, so a run that ends during the wait still counts as logged in at the next start.
Task<> Session::LogOut(LoginBridge* bridge) {
    if (bridge) {
        while (!bridge->IsReady()) co_await NextFrame{};
        bridge->Logout();
    }
    SetLoggedInType(TYPE::NONE);
}

Task<LoginResult> SocialLogin(TYPE type) {
    const LoginResult result = co_await LogInThrough(GetLoginBridge(type));
    // Stored before the event, so that its listeners already see the new type in LoggedInType.
    if (result == Success || result == SuccessWithResolveDuplicateLogin) SetLoggedInType(type);
    OnCompleteSocialLogin.Raise(result, type);
    co_return result;
}

Task<> SocialLogout() {
    Debugger::Log("OrvaneHelper :: SocialLogout");
    // Must be looked up first, as LogOut clears the type that leads to the bridge.
    LoginBridge* const bridge = GetLoginBridge(LoggedInType());
    co_await LogOut(bridge);
    if (bridge) Debugger::Log("OrvaneHelper :: success SocialLogout .. ?");
    // Raised even when there was no bridge to log out.
    OnCompleteSocialLogout.Raise();
}

// The server comes first: while it has not confirmed the unlinking, the device stays logged in and
// the player can try again.
Task<bool> DisconnectSocialLogin() {
    const auto fail = [](const std::string& reason) {
        return Logged(false, "OrvaneHelper::DisconnectSocialLogin fail. reason : " + reason);
    };
    Debugger::Log("OrvaneHelper :: DisconnectSocialLogin");
    if (!IsReady()) co_return Logged(false, "OrvaneHelper :: fail DisconnectSocialLogin : IsReady is false");
    LoginBridge* const bridge = GetLoginBridge(LoggedInType());
    if (!bridge) co_return fail("no bridge for " + NameOf(LoggedInType()));

    // Taken while the bridge is logged in, since its id is gone after Logout.
    const auto identity = IdentityOf(*bridge);
    const auto reply = co_await Orvane::Backend::UnlinkSocialId(SessionKey(), identity);
    if (!reply) co_return fail("UnlinkSocialId response is null");
    Debugger::Log("OrvaneHelper :: UnlinkSocial response : result : {} / reason : {}", reply->result, reply->reason);
    if (!reply->IsSuccess()) co_return fail(reply->reason);

    Debugger::Log("OrvaneHelper::Logout {}", identity.socialType);
    bridge->Logout();
    // Unlike SocialLogout, this raises no OnCompleteSocialLogout; callers learn of the end from
    // the result.
    SetLoggedInType(TYPE::NONE);
    co_return true;
}

// A missing login returns early, while a missing bridge and an exception from the bridge both end
// in the handler, which logs them.
Task<std::vector<std::string>> GetFriends() try {
    if (!IsSocialLoggedIn()) co_return std::vector<std::string>();
    LoginBridge* const bridge = GetLoginBridge(LoggedInType());
    if (!bridge) throw std::runtime_error("no bridge for " + NameOf(LoggedInType()));
    const Promise<std::vector<std::string>> answer;
    // A bridge that does not override GetFriends answers at once with an empty list, so the await
    // still ends.
    bridge->GetFriends([answer](std::vector<std::string> friends) { answer.Resolve(std::move(friends)); });
    co_return co_await answer.Result();
} catch (const std::exception& failure) {
    Debugger::Log("LoginHelper::{}", failure.what());
    co_return std::vector<std::string>();
}

Task<ErrorReason> DeleteUser() {
    Debugger::Log("OrvaneHelper.DeleteUser type:{0}", NameOf(LoggedInType()));
    // Stands as the outcome when the session is not ready, so that case reaches analytics like any
    // other failure.
    ErrorReason outcome = Failed("Not Logined");
    // Without a social login the bridge is null, and the deletion goes ahead without a new login.
    if (IsReady()) outcome = co_await DeleteUserInternal(GetLoginBridge(LoggedInType()));
    if (!outcome.isOk) AnalyticsHelper::LogAccountDeleteFailed(outcome.reason);
    co_return outcome;
}

}  // namespace OrvaneHelper
