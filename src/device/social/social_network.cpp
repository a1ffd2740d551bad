/*
 * Acts out the social network from scripted outcomes. Calls are written to the journal first;
 * initialization and graph requests are answered later, and a login is answered after leaving the
 * app. The two flags kept here change inside those answers, apart from logging out, which takes
 * effect at once.
 */
#include "device/social/social_network.h"

#include "device/base/answers.h"
#include "device/base/journal.h"
#include "device/base/script.h"
#include "device/guid.h"
#include "engine/base/strings.h"

namespace device {
namespace {

class DesktopSocialNetwork final : public SocialNetwork {
public:
    bool IsInitialized() override { return isInitialized; }

    void Init(Action onComplete) override {
        Journal::Record("social.init");
        AnswerLater([this, onComplete] {
            // Set before the callback, which may already ask IsInitialized().
            isInitialized = true;
            CallIfSet(onComplete);
        });
    }

    void ActivateApp() override { Journal::Record("social.activateApp"); }

    void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) override {
        Journal::Record("social.setDataProcessingOptions",
                        {Strings::Join(options, ","), std::to_string(country), std::to_string(state)});
    }

    bool IsLoggedIn() override { return isLoggedIn; }

    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const std::optional<LoginAnswer>&)> done) override {
        Journal::Record("social.logIn", permissions);
        // The outcome is fixed when the login is requested, and the callback is copied because it
        // outlives this call.
        LeaveApp([this, done, outcome = Script::Outcome("social.logIn", "cancel")] {
            // No answer at all, so the caller's callback never runs.
            if (outcome == "silent") return;
            if (outcome == "cancel") return done(std::nullopt);
            // An answer without a token, unlike a cancelled login, which has no answer. Both leave
            // isLoggedIn unchanged.
            if (outcome == "no-token") return done(LoginAnswer{});
            // "no-user" still hands over a token but does not count as logged in. Other outcomes
            // that get this far become the user id.
            isLoggedIn = outcome != "no-user";
            done(LoginAnswer{AccessToken{NewGuid(), outcome}});
        });
    }

    void LogOut() override {
        Journal::Record("social.logOut");
        isLoggedIn = false;
    }

    void GraphGet(const std::string& path, std::function<void(const GraphAnswer&)> done) override {
        Journal::Record("social.graph", {path});
        const std::string outcome = Script::Outcome("social.graph", "{}");
        // Either error or rawResult is filled: "error" gives a message, and other outcomes are
        // passed on unparsed as the reply.
        const auto answer = outcome == "error" ? GraphAnswer{.error = "The request failed"} : GraphAnswer{"", outcome};
        AnswerLater([done, answer] { done(answer); });
    }

private:
    bool isInitialized = false;
    bool isLoggedIn = false;
};

}  // namespace

SocialNetwork& SocialNetwork::Get() {
    static DesktopSocialNetwork network;
    return network;
}

}  // namespace device
