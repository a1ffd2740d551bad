#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/guard.h"

namespace device {

// The social network's SDK. The desktop has nobody to log in as, so a login is cancelled.
// Scripted calls: "social.logIn" (a user id, "cancel", "no-token", "no-user" or "silent") and "social.graph" (the raw
// reply, or "error").
class SocialNetwork {
public:
    struct AccessToken {
        std::string tokenString, userId;
    };

    struct LoginAnswer {
        std::optional<AccessToken> accessToken;
    };

    struct GraphAnswer {
        std::string error, rawResult;
    };

    static SocialNetwork& Get();
    virtual ~SocialNetwork() = default;

    virtual bool IsInitialized() = 0;
    virtual void Init(Action onComplete) = 0;
    virtual void ActivateApp() = 0;
    virtual void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) = 0;

    virtual bool IsLoggedIn() = 0;
    // Leaves the app. A cancelled login has no answer to show.
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(const std::optional<LoginAnswer>&)> done) = 0;
    virtual void LogOut() = 0;
    virtual void GraphGet(const std::string& path, std::function<void(const GraphAnswer&)> done) = 0;
};

}  // namespace device
