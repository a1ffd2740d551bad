// The state of the account session, and the registry of bridges.

#include "services/account/orvane_session.h"

#include <map>

#include "engine/io/prefs.h"
#include "engine/tasks/waits.h"
#include "platform/diagnostics/debugger.h"
#include "platform/util/singleton.h"

// Indexed by the enumerator, so the names must keep the order of the enum and the value must be
// one of its members.
const char* NameOf(LoginState state) {
    constexpr const char* kNames[] = {"Connected", "DuplicateLogin", "Disconnected", "TryConnect", "SessionExpired"};
    return kNames[static_cast<int>(state)];
}

// The same rule holds here: a new result needs its name at the same position.
const char* NameOf(LoginResult result) {
    constexpr const char* kNames[] = {"Success", "SuccessWithResolveDuplicateLogin", "NotSupportedSocial",
                                      "NativeLoginFail", "VantorLoginFail"};
    return kNames[static_cast<int>(result)];
}

namespace OrvaneHelper {
namespace {

using TYPE = LoginBridge::TYPE;

constexpr char kLoggedInTypeKey[] = "LH_LOGGEDIN_TYPE";

// A run counts as connecting until start-up settles it.
LoginState currentState = LoginState::TryConnect;
// Held in memory alone, so a new run begins without one.
std::string sessionKey;

// Never destroyed: bridges listen to the application until its very end.
auto& Bridges() { return Singleton<std::map<TYPE, std::unique_ptr<LoginBridge>>>::Instance(); }

}  // namespace

LoginState CurrentState() { return currentState; }

void Session::SetCurrentState(LoginState state) {
    // Raised only on entering the state, so several requests failing on one expired session notify
    // once. Listeners run before the change and still read the old state from CurrentState.
    if (state == LoginState::SessionExpired && currentState != state) OnSessionExpired.Raise();
    currentState = state;
}

void SetSessionExpire() {
    Debugger::Log("--------------------------------- call SetSessionExpire !!");
    Session::SetCurrentState(LoginState::SessionExpired);
}

const std::string& SessionKey() { return sessionKey; }

void Session::SetSessionKey(std::string key) { sessionKey = std::move(key); }

// Being Connected is not enough, since requests also need the key. Each refusal logs its reason,
// so polling this would fill the log.
bool IsReady() {
    if (currentState != LoginState::Connected)
        Debugger::Log("OrvaneHelper :: IsReady is false : because CurrentState : {}", NameOf(currentState));
    else if (sessionKey.empty())
        Debugger::Log("OrvaneHelper :: IsReady is false : because SessionKey is nullor empty");
    else
        return true;
    return false;
}

// Waits twice, because start-up can end while a duplicate login is still being resolved. The state
// is read after both waits, so Disconnected and SessionExpired give false.
Task<bool> WaitReady() {
    co_await Until(IsInitFinished);
    if (currentState == LoginState::DuplicateLogin) {
        Debugger::Log("OrvaneHelper :: more wait WaitReady because DuplicateLogin");
        co_await Until([] { return currentState != LoginState::DuplicateLogin; });
    }
    const bool isConnected = currentState == LoginState::Connected;
    Debugger::Log("OrvaneHelper :: {} end WaitReady : CurrentState == {}", isConnected ? "success" : "fail",
                  NameOf(currentState));
    co_return isConnected;
}

// The source files of the helper share this one object, built at first use. Only the password is
// marked as secret.
StoredLogin<Session::LoginInfo>& Session::Account() {
    static StoredLogin<LoginInfo> account(
        "ORVANE_LOGIN_INFO", {{"userId", &LoginInfo::userId}, {"password", &LoginInfo::password, /*isSecret=*/true}});
    return account;
}

// Gives a copy, which stays valid when a duplicate login replaces the account.
std::optional<std::string> UserId() {
    const auto& account = Session::Account().Get();
    return account ? std::optional(account->userId) : std::nullopt;
}

// The number is not checked. One without an enumerator finds no bridge in GetLoginBridge, and
// NameOf prints it as a number.
TYPE LoggedInType() { return static_cast<TYPE>(Prefs::GetInt(kLoggedInTypeKey)); }

// Saved at once, so that the next run knows the login even if this one ends abruptly.
void Session::SetLoggedInType(TYPE type) {
    Debugger::Log("------------------- OrvaneHelper :: set LoggedInType : {}", NameOf(type));
    Prefs::SetInt(kLoggedInTypeKey, static_cast<int>(type));
    Prefs::Save();
}

// The registry takes ownership. The type is read first, as the pointer is empty after the move.
void AddLoginBridge(std::unique_ptr<LoginBridge> loginBridge) {
    if (!Debugger::Assert(loginBridge != nullptr, "OrvaneHelper.AddLoginBridge loginBridge is null")) return;
    const TYPE type = loginBridge->Type();
    if (Bridges().contains(type)) throw std::invalid_argument("There is a login bridge for " + NameOf(type));
    Bridges()[type] = std::move(loginBridge);
}

// The registry keeps ownership, and nothing here removes a bridge, so callers may hold the pointer
// across waits.
LoginBridge* GetLoginBridge(TYPE type) {
    const auto found = Bridges().find(type);
    return type == TYPE::NONE || found == Bridges().end() ? nullptr : found->second.get();
}

// A bridge that throws while being asked counts as unsupported.
bool IsCurrentPlatformSupported(TYPE type) try {
    const LoginBridge* bridge = GetLoginBridge(type);
    return bridge && bridge->IsCurrentPlatformSupported();
} catch (const std::exception& failure) {
    Debugger::Log("LoginHelper::{}", failure.what());
    return false;
}

}  // namespace OrvaneHelper
