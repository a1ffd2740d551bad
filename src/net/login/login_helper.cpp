/*
 * Logs the player in and out through the installed instance, and remembers in Prefs which kind of
 * account was used. The instance performs the login, while the bridge for the kind supplies the
 * name and id that are announced. A successful login first stores the kind, then raises the event,
 * then calls the callback. The stored kind later selects the bridge for queries, for logging in
 * again and for logging out, so bridges must be added before any of these.
 */
#include "net/login/login_helper.h"

#include <map>

#include "engine/io/prefs.h"
#include "platform/diagnostics/debugger.h"
#include "platform/platform.h"
#include "platform/profile.h"

std::string Login::ToString(LoginBridge::TYPE type) {
    switch (type) {
        case LoginBridge::TYPE::NONE: return "NONE";
        case LoginBridge::TYPE::SOCIAL_NETWORK: return "SOCIAL_NETWORK";
        case LoginBridge::TYPE::APPLE: return "APPLE";
    }
    return std::to_string(static_cast<int>(type));
}

namespace LoginHelper {
namespace {

using TYPE = Bridge::TYPE;

constexpr char kLoggedInTypeKey[] = "LH_LOGGEDIN_TYPE";
constexpr char kRecoverPoint[] = "LoginHelper";

std::string anonymousBridgeName = "ANONYMOUS";
std::map<TYPE, std::unique_ptr<Bridge>> loginBridges;
std::unique_ptr<LoginHelperInstance> instance;

struct Identity {
    std::string bridgeName, uniqueId;
};

Identity Anonymous() { return {anonymousBridgeName, Profile::VID()}; }

std::optional<Identity> IdentityAt(TYPE type) {
    if (const Bridge* bridge = GetLoginBridge(type)) return Identity{bridge->BridgeName(), bridge->UniqueId()};
    Debugger::Log("LoginHelper::no LoginBridge for {}", ToString(type));
    return std::nullopt;
}

// Empty in two cases: nobody is logged in, or the stored kind has no bridge.
Identity LoggedIn() {
    if (!IsLogin()) return {};
    return IsAnonymous() ? Anonymous() : IdentityAt(LoggedInType()).value_or(Identity{});
}

void Announce(const Event<const std::string&, const std::string&>& event, std::string_view cause, TYPE type) {
    const bool isAnonymous = type == TYPE::NONE;
    Debugger::Log("------------------ OnSuccessLogin !! _ with {} _ {}", cause,
                  isAnonymous ? "Anonymous" : ToString(type));
    // Without a bridge there is no identity to report, so the event is not raised, though
    // FinishLogin() still calls the callback.
    if (const auto who = isAnonymous ? Anonymous() : IdentityAt(type)) event.Raise(who->bridgeName, who->uniqueId);
}

void FinishLogin(bool isSuccess, std::string_view cause, TYPE type, const Callback& callback) {
    if (isSuccess) {
        // Stored before the event, so that a listener asking for LoggedInType() gets the new kind.
        // A failed login leaves the stored kind as it was.
        SetLoggedInType(type);
        Announce(OnSuccessLogin, cause, type);
    }
    CallIfSet(callback, isSuccess);
}

// Ends the work at the first std::exception and logs it; steps after the throw are skipped.
void LogFailureOf(const Action& work) try { work(); } catch (const std::exception& failure) {
    Debugger::Log("LoginHelper::{}", failure.what());
}

}  // namespace

LoginHelperInstance& Instance() {
    // The mock made here is not initialised, so IsFinishedInitialize() stays false until
    // SetInstance() installs an instance that sets it.
    if (!instance) instance = std::make_unique<MockLoginHelperInstance>();
    return *instance;
}

void SetInstance(std::unique_ptr<LoginHelperInstance> newInstance) {
    instance = std::move(newInstance);
    // The member is set first because the handler may run inside Initialize() and look things up
    // through Instance().
    if (instance) instance->Initialize([] { Announce(OnInitWithLoggedIn, "Initialize", LoggedInType()); });
}

TYPE LoggedInType() { return static_cast<TYPE>(Prefs::GetInt(kLoggedInTypeKey)); }

void SetLoggedInType(TYPE type) {
    Prefs::SetInt(kLoggedInTypeKey, static_cast<int>(type));
    Prefs::Save();
}

std::string LoggedInUniqueId() { return LoggedIn().uniqueId; }
std::string LoggedInBridgeName() { return LoggedIn().bridgeName; }

Bridge* GetLoginBridge(TYPE type) {
    // The contains() check keeps operator[] from inserting an empty entry, which would make a
    // later AddLoginBridge() throw.
    return type != TYPE::NONE && loginBridges.contains(type) ? loginBridges[type].get() : nullptr;
}

void AddLoginBridge(TYPE type, std::unique_ptr<Bridge> loginBridge) {
    // A null bridge also occupies its kind: GetLoginBridge() returns null for it, yet a second add
    // throws.
    if (!loginBridges.try_emplace(type, std::move(loginBridge)).second)
        throw std::invalid_argument(ToString(type) + " already has a LoginBridge");
}

void SetCustomBridgeName(TYPE type, std::string name) {
    if (Bridge* bridge = GetLoginBridge(type)) LogFailureOf([&] { bridge->SetCustomBridgeName(name); });
}

void SetCustomAnonymousBridgeName(std::string name) { anonymousBridgeName = std::move(name); }

bool IsCurrentPlatformSupported(TYPE type) {
    bool isSupported = false;
    if (Bridge* bridge = GetLoginBridge(type))
        LogFailureOf([&] { isSupported = bridge->IsCurrentPlatformSupported(); });
    return isSupported;
}

// After Logout() or an anonymous login the stored kind is NONE, so this reports false without a
// failed assertion.
void Login(Callback callback) { Login(LoggedInType(), std::move(callback)); }

void Login(TYPE type, Callback callback) {
    Bridge* bridge = GetLoginBridge(type);
    if (!bridge) {
        CallIfSet(callback, false);
        Debugger::Assert(type == TYPE::NONE, loginBridges.contains(type)
                                                 ? ToString(type) + "'s LoginBridge is null'"
                                                 : "does not have " + ToString(type) + "'s LoginBridge'");
        return;
    }
    Platform::SetRecoverPoint(kRecoverPoint);
    // The lambda holds copies of the kind and the callback, since the answer may come after this
    // function has returned.
    Instance().Login(*bridge, [type, callback](bool isSuccess) {
        Debugger::Log("LoginHelper::Login result : {}", BoolText(isSuccess));
        FinishLogin(isSuccess, "LoginHelper.Login", type, callback);
    });
}

void AnonymousLogin(Callback callback) {
    Platform::SetRecoverPoint(kRecoverPoint);
    Instance().AnonymousLogin(
        [callback](bool isSuccess) { FinishLogin(isSuccess, "LoginHelper.AnonymousLogin", TYPE::NONE, callback); });
}

void Logout() {
    LogFailureOf([] {
        Instance().Logout();
        // The bridge is looked up by the stored kind, so this must come before that is reset to
        // NONE. Listeners hear of the logout last.
        if (Bridge* bridge = GetLoginBridge(LoggedInType())) bridge->Logout();
        SetLoggedInType(TYPE::NONE);
        OnSuccessLogout.Raise();
    });
}

}  // namespace LoginHelper
