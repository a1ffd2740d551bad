#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace device {

struct PushMessage {
    struct Notification {
        std::string title, body;
    };

    std::optional<Notification> notification;
    std::map<std::string, std::string> data;
};

// The backend SDK's push messages. Listeners may be called on any thread.
// Scripted calls: "messaging.token" (a token, "empty" or "error"), and for a new listener "messaging.newToken" (a
// token) and "messaging.message" (a notification's title).
class PushMessaging {
public:
    struct TokenAnswer {
        std::string token;
        std::optional<std::string> error;
    };

    static PushMessaging& Get();
    virtual ~PushMessaging() = default;

    // One listener of each kind; an empty one ends the listening.
    virtual void SetTokenListener(std::function<void(const std::string& token)> listener) = 0;
    virtual void SetMessageListener(std::function<void(const PushMessage&)> listener) = 0;

    virtual void EnableTokenRegistrationOnInit() = 0;
    // Answers on the main thread.
    virtual void GetToken(std::function<void(const TokenAnswer&)> done) = 0;
};

}  // namespace device
