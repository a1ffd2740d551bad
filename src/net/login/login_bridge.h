#pragma once

#include <functional>
#include <string>

namespace Login {

// Hears whether a login succeeded. May be empty.
using Callback = std::function<void(bool)>;

// One kind of account that the cloud data sync can be logged in with. The account service has bridges of its own.
class LoginBridge {
public:
    // NONE is an anonymous login, or none.
    enum class TYPE { NONE, SOCIAL_NETWORK, APPLE };

    virtual ~LoginBridge() = default;

    virtual std::string BridgeName() const = 0;
    virtual void SetBridgeName(std::string name) = 0;
    virtual bool IsCurrentPlatformSupported() const = 0;
    virtual TYPE Type() const = 0;
    // The account's id at its provider.
    virtual std::string UniqueId() const = 0;
    virtual void Login(Callback callback) = 0;
    virtual void Logout() = 0;
    virtual void Reset() = 0;

    void SetCustomBridgeName(std::string name) { SetBridgeName(std::move(name)); }
};

// The member's name, or the number of a stored value that has none.
std::string ToString(LoginBridge::TYPE type);

}  // namespace Login
