#pragma once

#include "device/social/social_network.h"
#include "engine/tasks/task.h"
#include "platform/application_events.h"
#include "services/account/login_bridge.h"
#include "services/account/stored_login.h"

// Logs in through the social network's SDK, and remembers the login until it is reset.
class SocialNetworkLoginBridge final : public LoginBridge, public IApplicationEventListener, public Tracked {
public:
    struct LoginInfo {
        std::string token, userId, picture;
    };

    SocialNetworkLoginBridge();

    std::string BridgeName() const override { return bridgeName; }
    bool IsReady() const override { return device::SocialNetwork::Get().IsInitialized(); }
    bool IsCurrentPlatformSupported() const override { return true; }
    TYPE Type() const override { return TYPE::FACEBOOK; }
    std::string UniqueId() override;

    void Login(LoginCallback callback) override;
    void Logout() override;
    void Reset() override;
    // Their ids.
    void GetFriends(FriendsCallback callback) override;

    void OnPauseChanged(bool paused) override;

private:
    void SetBridgeName(std::string name) override { bridgeName = std::move(name); }

    void OnLoginAnswer(const std::optional<device::SocialNetwork::LoginAnswer>& answer);
    void FetchPictureAndComplete(const device::SocialNetwork::AccessToken& token);
    void OnCompleteWithResult(bool result);
    Routine WaitAndHandleLoginResult();

    StoredLogin<LoginInfo> info;
    bool isProcessingLogin = false;
    bool isLoginCallbackComplete = true;
    LoginCallback OnCompleteLogin;
    std::string bridgeName = "FACEBOOK";
};
