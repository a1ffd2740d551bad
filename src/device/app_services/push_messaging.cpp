/*
 * Simulates push messages with scripted outcomes. Setting a listener stores it and, if the script
 * holds a token or a message for it, posts one delivery; asking for the token posts exactly one
 * answer. Nothing is delivered inside the call that caused it.
 */
#include "device/app_services/push_messaging.h"

#include "device/base/answers.h"
#include "device/base/journal.h"
#include "device/base/script.h"

namespace device {
namespace {

// No service can push to a desktop, so its token is the same everywhere and addresses nobody.
constexpr char kDesktopToken[] = "desktop";

class DesktopPushMessaging final : public PushMessaging {
public:
    void SetTokenListener(std::function<void(const std::string&)> listener) override {
        Journal::Record("messaging.setTokenListener", {listener ? "set" : "none"});
        onToken = std::move(listener);
        // The script is asked even when the listener is being removed, which uses up a queued
        // outcome. The posted call reads onToken only when it runs, so a listener set in the
        // meantime hears the token instead, and an empty one hears nothing.
        if (const std::string token = Script::Outcome("messaging.newToken"); !token.empty())
            AnswerLater([this, token] { CallIfSet(onToken, token); });
    }

    void SetMessageListener(std::function<void(const PushMessage&)> listener) override {
        Journal::Record("messaging.setMessageListener", {listener ? "set" : "none"});
        onMessage = std::move(listener);
        // The scripted text becomes the notification's title; body and data stay empty.
        if (const std::string title = Script::Outcome("messaging.message"); !title.empty())
            AnswerLater([this, title] { CallIfSet(onMessage, PushMessage{PushMessage::Notification{title, {}}, {}}); });
    }

    void EnableTokenRegistrationOnInit() override { Journal::Record("messaging.enableTokenRegistration"); }

    void GetToken(std::function<void(const TokenAnswer&)> done) override {
        Journal::Record("messaging.token");
        const std::string outcome = Script::Outcome("messaging.token", kDesktopToken);
        TokenAnswer answer;
        // An "empty" outcome sets neither field, so callers meet an answer with no token and no
        // error; other words are taken as the token itself.
        if (outcome == "error")
            answer.error = "The messaging service is not available";
        else if (outcome != "empty")
            answer.token = outcome;
        AnswerLater([done, answer] { done(answer); });
    }

private:
    std::function<void(const std::string&)> onToken;
    std::function<void(const PushMessage&)> onMessage;
};

}  // namespace

PushMessaging& PushMessaging::Get() {
    static DesktopPushMessaging messaging;
    return messaging;
}

}  // namespace device
