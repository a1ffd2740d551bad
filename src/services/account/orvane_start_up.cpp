// Creating the account or logging in to it, at every start.

#include "analytics/analytics_helper.h"
#include "engine/loop/application.h"
#include "engine/tasks/waits.h"
#include "platform/diagnostics/debugger.h"
#include "platform/native/native_interface.h"
#include "platform/platform.h"
#include "services/account/deletion_mark.h"
#include "services/account/orvane_session.h"

namespace OrvaneHelper {
namespace {

using namespace Session;
using TYPE = LoginBridge::TYPE;

constexpr DeletionMark kDeletedOnServer{"ACCOUNT_DELETED_BY_ORVANE"};
constexpr char kUserIdProperty[] = "OrvaneId";
constexpr float kRetrySeconds = 10;

bool isInitFinished = false;
int retryInitCount = 0;

void Finish(LoginResult result, TYPE type) {
    SetCurrentState(result == LoginResult::VantorLoginFail ? LoginState::Disconnected : LoginState::Connected);
    isInitFinished = true;
    OnCompleteInit.Raise(result, type);
}

void DealWithRequestError(const std::string& reason, TYPE type) {
    Debugger::Log("Orvane Init Fail. type : {} / reason : {}", NameOf(type), reason);
    Finish(LoginResult::VantorLoginFail, type);
}

Task<> FinishInitWithSocialLogout(LoginBridge* bridge) {
    Debugger::Log("OrvaneHelper :: InitAsync :: FinishInitWithSocialLogout");
    co_await LogOut(bridge);
    Finish(LoginResult::Success, TYPE::NONE);
}

Task<> ShowAccountDeletedAlert() {
    // Another alert would have this one refused.
    co_await Until([] { return !NativeInterface::IsAlertPending(); });
    const Promise<bool> closed;
    Platform::SystemAlert(
        "Account Deleted",
        "Your account has been deleted.\nThis game will be automatically closed after tapping the "
        "'Quit Game' button.\n\nWhen you open the app again, it will be started from to the tutorial.",
        "Quit Game", std::nullopt, [closed](bool isPressed) { closed.Resolve(isPressed); });
    co_await closed.Result();
}

Task<> CreateAccount(TYPE type) {
    Debugger::Log("First Login. try CreateId");
    const auto reply = co_await Orvane::Backend::CreateId();
    if (!reply) co_return DealWithRequestError("CreateId fail. Backend.CreateId response is null", type);
    if (!reply->IsSuccess()) co_return DealWithRequestError("CreateId fail. " + reply->reason, type);
    if (reply->userId.empty() || reply->password.empty())
        co_return DealWithRequestError("CreateId fail. The response names no account", type);

    Account().Set({reply->userId, reply->password});
    SetSessionKey(reply->session);
    Debugger::Log("Success CreateId : {}", reply->userId);
    AnalyticsHelper::SetUserProperty(kUserIdProperty, reply->userId);
    if (type != TYPE::NONE) {
        Debugger::Log("you are old login-base user. will logout");
        co_await SocialLogout();
    }
    Finish(LoginResult::Success, type);
}

Task<bool> ResolveConflict(LoginBridge* bridge, LoginInfo linked) {
    Debugger::Log("Conflict !! (Duplicate Login)");
    Debugger::Log("local userId : {}", UserId().value_or(""));
    Debugger::Log("server userId : {}", linked.userId);
    Debugger::Log("try Login by server userId");
    Debugger::Log("OrvaneHelper :: InitAsync :: try login by social linked info : {}", linked.userId);
    const auto reply = co_await Orvane::Backend::Login(linked);
    if (reply) Debugger::Log("OrvaneHelper :: InitAsync :: login response : {} / {}", reply->result, reply->reason);
    if (!reply || !reply->IsSuccess()) co_return false;

    Debugger::Log("get server userId's info. try resolve conflict");
    co_return co_await ResolveDuplicateLogin(bridge, linked, reply->session);
}

// Nothing when the social login cannot be kept.
Task<std::optional<LoginResult>> CheckSocialLink(LoginBridge* bridge) {
    if (!Debugger::Assert(bridge, "OrvaneHelper :: InitAsync :: the stored login has no bridge"))
        co_return std::nullopt;

    const auto identity = IdentityOf(*bridge);
    Debugger::Log("------------ Orvane :: type : {} / social id : {}", identity.socialType, identity.socialId);
    const auto reply = co_await Orvane::Backend::GetSocialId(SessionKey(), identity);
    if (reply) Debugger::Log("------------ Orvane :: result : {} / reason {}", reply->result, reply->reason);
    if (!reply || !reply->IsSuccess()) co_return std::nullopt;
    if (reply->userId == UserId()) co_return LoginResult::Success;

    const LoginInfo linked{reply->userId, reply->password};
    const bool isResolved = co_await ResolveConflict(bridge, linked);
    if (isResolved) co_return LoginResult::SuccessWithResolveDuplicateLogin;
    co_return std::nullopt;
}

Task<> FinishWithSocialLogin(TYPE type) {
    Debugger::Log("already social login ({}). but need check conflict. try GetSocialId", NameOf(type));
    LoginBridge* const bridge = GetLoginBridge(type);
    const auto result = co_await CheckSocialLink(bridge);
    if (result) co_return Finish(*result, type);
    co_await FinishInitWithSocialLogout(bridge);
}

Task<> QuitForDeletedAccount() {
    kDeletedOnServer.Set();
    co_await ShowAccountDeletedAlert();
    Application::Quit();
}

Task<> LogIn(LoginInfo account, TYPE type) {
    Debugger::Log("try Login by local userId : {}", account.userId);
    AnalyticsHelper::SetUserProperty(kUserIdProperty, account.userId);
    const auto reply = co_await Orvane::Backend::Login(account);
    if (!reply) co_return DealWithRequestError("Login fail. Backend.Login response is null", type);
    if (reply->result == "deleted") co_return co_await QuitForDeletedAccount();
    if (!reply->IsSuccess()) co_return DealWithRequestError("Login fail. " + reply->reason, type);

    SetSessionKey(reply->session);
    if (SessionKey().empty()) {
        Debugger::Log("Login fail. empty SessionKey");
        Finish(LoginResult::VantorLoginFail, type);
    } else if (type == TYPE::NONE) {
        Debugger::Log("Login Success !!");
        Finish(LoginResult::Success, type);
    } else {
        co_await FinishWithSocialLogin(type);
    }
}

}  // namespace

void CheckAccountDeletion() { kDeletedOnServer.WipeIfSet(); }

void Init() { StartRoutine(Owner::App(), InitAsync()); }

Task<> InitAsync() {
    OnBeforeInit.Raise();
    const TYPE type = LoggedInType();
    SetCurrentState(LoginState::TryConnect);
    const std::optional<LoginInfo> account = Account().Get();
    if (account)
        co_await LogIn(*account, type);
    else
        co_await CreateAccount(type);
}

Task<> RetryInitAsync() {
    ++retryInitCount;
    co_await Delay(kRetrySeconds);
    co_await InitAsync();
}

int RetryInitCount() { return retryInitCount; }

bool IsInitFinished() { return isInitFinished; }

}  // namespace OrvaneHelper
