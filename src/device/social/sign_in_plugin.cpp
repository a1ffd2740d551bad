/*
 * Plays a scripted sign-in and reports its result as a message to a scene object. The account is
 * kept here for the getters, from a successful sign-in until signOut() empties it.
 */
#include "device/social/sign_in_plugin.h"

#include "device/base/answers.h"
#include "device/base/journal.h"
#include "device/base/script.h"
#include "device/guid.h"
#include "engine/scene/scene_object.h"

namespace device {
namespace {

// The receiver is looked up at each message; when no active object has that name, the message is
// dropped.
void Tell(std::string_view message, const Param& argument = {}) {
    if (SceneObject* receiver = SceneObject::FindActive(SignInPlugin::kReceiver)) receiver->Send(message, argument);
}

class DesktopSignIn final : public SignInPlugin {
public:
    void signIn() override {
        Journal::Record("signIn.signIn");
        // The outcome is taken from the script at the call, not when the app comes back.
        // Cancelling and failing leave the present account as it was.
        LeaveApp([this, outcome = Script::Outcome("signIn.signIn", "cancel")] {
            if (outcome == "cancel") return Tell("OnSignInUserCancel");
            if (outcome == "fail") return Tell("OnSignInFailed", "Sign-in failed");
            account = {outcome + "@example.com", outcome, NewGuid(), NewGuid(), "Player " + outcome};
            Tell("OnSignInSuccessed");
        });
    }

    void signOut() override {
        Journal::Record("signIn.signOut");
        account = {};
    }

    void setDebugMode(bool isEnabled) override {
        Journal::Record("signIn.setDebugMode", {isEnabled ? "true" : "false"});
    }

    std::string getEmail() override { return account.email; }
    std::string getId() override { return account.id; }
    std::string getIdToken() override { return account.idToken; }
    std::string getServerAuthCode() override { return account.serverAuthCode; }
    std::string getDisplayName() override { return account.displayName; }

private:
    struct {
        std::string email, id, idToken, serverAuthCode, displayName;
    } account;
};

}  // namespace

SignInPlugin& SignInPlugin::Get() {
    static DesktopSignIn plugin;
    return plugin;
}

}  // namespace device
