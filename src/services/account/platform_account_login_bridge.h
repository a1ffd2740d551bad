#pragma once

#include "engine/base/handle.h"
#include "services/account/login_bridge.h"
#include "services/account/stored_login.h"

// Logs in with the phone's own user account, and remembers the login until it is reset.
class PlatformAccountLoginBridge final : public LoginBridge, public Tracked {
public:
    struct LoginInfo {
        std::string email, id, idToken, serverAuthCode, displayName;
    };

    PlatformAccountLoginBridge();

    std::string BridgeName() const override { return bridgeName; }
    bool IsReady() const override { return true; }
    bool IsCurrentPlatformSupported() const override;
    TYPE Type() const override { return TYPE::GOOGLE; }
    std::string UniqueId() override;

    void Login(LoginCallback callback) override;
    void Logout() override;
    void Reset() override;

private:
    void SetBridgeName(std::string name) override { bridgeName = std::move(name); }

    StoredLogin<LoginInfo> info;
    std::string bridgeName = "GOOGLE";
};
