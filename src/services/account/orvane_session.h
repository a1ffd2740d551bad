#pragma once

#include "services/account/orvane_backend.h"
#include "services/account/orvane_helper.h"
#include "services/account/stored_login.h"

// What the source files of OrvaneHelper share, and nobody else touches.
namespace OrvaneHelper::Session {

using LoginInfo = Orvane::LoginParam;

StoredLogin<LoginInfo>& Account();
void SetCurrentState(LoginState state);
void SetSessionKey(std::string key);
void SetLoggedInType(LoginBridge::TYPE type);

Orvane::GetSocialIdParam IdentityOf(LoginBridge& bridge);
// Logs the bridge out once it is ready, and forgets the social login. There need not be a bridge.
Task<> LogOut(LoginBridge* bridge);
// Lets the resolver choose between this device's account and the one that the bridge's identity is linked to.
// Leaves the state at DuplicateLogin.
Task<bool> ResolveDuplicateLogin(LoginBridge* bridge, LoginInfo serverInfo, std::string serverSessionKey);

}  // namespace OrvaneHelper::Session
