/*
 * Login doubles that answer at once and without a network, for tests of the login helper and of
 * what builds on it. FakeLogin holds the login state and passes a social login on to the bridge it
 * is given, which reports success.
 */
#pragma once

#include "net/login/login_helper.h"

namespace test {

inline constexpr auto kSocial = Login::LoginBridge::TYPE::SOCIAL_NETWORK;

struct FakeBridge final : Login::LoginBridge {
    std::string BridgeName() const override { return name; }
    void SetBridgeName(std::string newName) override { name = std::move(newName); }
    // Throws on purpose: the login helper has to turn this into a plain no.
    bool IsCurrentPlatformSupported() const override { throw std::runtime_error("no idea"); }
    TYPE Type() const override { return kSocial; }
    std::string UniqueId() const override { return "unique"; }
    void Login(::Login::Callback callback) override { callback(true); }
    void Logout() override { ++logouts; }
    void Reset() override {}

    std::string name = "social";
    int logouts = 0;
};

// Every login succeeds.
struct FakeLogin final : LoginHelperInstance {
    explicit FakeLogin(bool isRestored = false) : isLogin(isRestored) {}

    std::string UserId() const override { return "user"; }
    std::string UserName() const override { return "Fern"; }
    bool IsLogin() const override { return isLogin; }
    bool IsAnonymous() const override { return isAnonymous; }
    void Initialize(Action handler) override {
        // Reports back just for a restored login; a fresh one stays silent until Login.
        if (isLogin) handler();
    }
    void Login(::Login::LoginBridge& bridge, ::Login::Callback callback) override {
        // The state is set before the bridge runs the callback, so the callback already sees the
        // user as logged in.
        isLogin = true;
        isAnonymous = false;
        bridge.Login(callback);
    }
    void AnonymousLogin(::Login::Callback callback) override { callback(isLogin = isAnonymous = true); }
    void Logout() override { isLogin = false; }

    bool isLogin;
    bool isAnonymous = false;
};

}  // namespace test
