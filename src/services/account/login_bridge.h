#pragma once

#include <functional>
#include <string>
#include <vector>

// The account client's way to one social network or platform account.
class LoginBridge {
public:
    // The numbers are stored, and the names are sent to the account service.
    enum class TYPE { NONE, FACEBOOK, APPLE, GOOGLE, FACEBOOK_UWP };

    using LoginCallback = std::function<void(bool isLoggedIn)>;
    using FriendsCallback = std::function<void(std::vector<std::string> friends)>;

    virtual ~LoginBridge() = default;

    virtual std::string BridgeName() const = 0;
    void SetCustomBridgeName(std::string name) { SetBridgeName(std::move(name)); }

    // Its SDK can log in or out now.
    virtual bool IsReady() const = 0;
    virtual bool IsCurrentPlatformSupported() const = 0;
    virtual TYPE Type() const = 0;
    // The identity's id on its network; empty without a login.
    virtual std::string UniqueId() = 0;

    // Calls back exactly once.
    virtual void Login(LoginCallback callback) = 0;
    virtual void Logout() = 0;
    // Drops the remembered login.
    virtual void Reset() = 0;

    virtual std::string GetDisplayName() { return "Unknown"; }
    virtual void GetFriends(FriendsCallback callback);
    virtual std::string GetAccessToken() { return {}; }

protected:
    virtual void SetBridgeName(std::string name) = 0;
};

// The enumerator's name, or the number of a stored value that has none.
std::string NameOf(LoginBridge::TYPE type);
