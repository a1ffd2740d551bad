#pragma once

#include "engine/base/event.h"
#include "net/login/login_helper_instance.h"

// Logging in for the cloud data sync, through exchangeable bridges and an exchangeable implementation.
namespace LoginHelper {

using Bridge = ::Login::LoginBridge;
using Callback = ::Login::Callback;

// With the bridge's name and the unique id.
inline Event<const std::string&, const std::string&> OnSuccessLogin;
inline Event<const std::string&, const std::string&> OnInitWithLoggedIn;
inline Event<> OnSuccessLogout;

// The mock while none is installed.
LoginHelperInstance& Instance();
// Initialises it, which may restore a login.
void SetInstance(std::unique_ptr<LoginHelperInstance> instance);

inline bool IsFinishedInitialize() { return Instance().IsFinishedInitialize(); }
inline bool IsSuccessInitialize() { return Instance().IsSuccessInitialize(); }
inline bool IsLogin() { return Instance().IsLogin(); }
inline bool IsAnonymous() { return Instance().IsAnonymous(); }
inline std::string UserId() { return Instance().UserId(); }
inline std::string UserName() { return Instance().UserName(); }

// Kept across runs.
Bridge::TYPE LoggedInType();
void SetLoggedInType(Bridge::TYPE type);
// Empty without a login, or without its bridge.
std::string LoggedInUniqueId();
std::string LoggedInBridgeName();

Bridge* GetLoginBridge(Bridge::TYPE type);
// Throws std::invalid_argument for a kind that has its bridge.
void AddLoginBridge(Bridge::TYPE type, std::unique_ptr<Bridge> loginBridge);
void SetCustomBridgeName(Bridge::TYPE type, std::string name);
void SetCustomAnonymousBridgeName(std::string name);
bool IsCurrentPlatformSupported(Bridge::TYPE type);

// With the kind of the last login.
void Login(Callback callback);
void Login(Bridge::TYPE type, Callback callback);
void AnonymousLogin(Callback callback);
void Logout();

}  // namespace LoginHelper
