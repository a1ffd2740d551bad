#pragma once

#include "engine/base/guard.h"
#include "net/login/login_bridge.h"

// What performs the logins behind LoginHelper. It answers on the main thread.
class LoginHelperInstance {
public:
    virtual ~LoginHelperInstance() = default;

    bool IsFinishedInitialize() const { return isFinishedInitialize; }
    void SetIsFinishedInitialize(bool is) { isFinishedInitialize = is; }
    bool IsSuccessInitialize() const { return isSuccessInitialize; }
    void SetIsSuccessInitialize(bool is) { isSuccessInitialize = is; }

    virtual std::string UserId() const = 0;
    virtual std::string UserName() const = 0;
    virtual bool IsLogin() const = 0;
    virtual bool IsAnonymous() const = 0;

    // Calls the handler if it finds a login to restore.
    virtual void Initialize(Action handler) = 0;
    virtual void Login(::Login::LoginBridge& loginBridge, ::Login::Callback callback) = 0;
    virtual void AnonymousLogin(::Login::Callback callback) = 0;
    virtual void Logout() = 0;

private:
    bool isFinishedInitialize = false;
    bool isSuccessInitialize = false;
};

// In place until another is installed: every login fails.
class MockLoginHelperInstance : public LoginHelperInstance {
public:
    std::string UserId() const override { return {}; }
    std::string UserName() const override { return {}; }
    bool IsLogin() const override { return false; }
    bool IsAnonymous() const override { return false; }

    void Initialize(Action handler) override;
    void Login(::Login::LoginBridge& loginBridge, ::Login::Callback callback) override;
    void AnonymousLogin(::Login::Callback callback) override;
    void Logout() override;
};
