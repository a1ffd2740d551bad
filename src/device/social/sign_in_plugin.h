#pragma once

#include <string>

namespace device {

// The publisher's plug-in class com.vantorplatform.GoogleSignIn.GoogleSignInPlugin. It answers a sign-in with one of
// the messages "OnSignInSuccessed", "OnSignInFailed" (with a text) and "OnSignInUserCancel".
// Scripted call: "signIn.signIn" (an account id, "fail", or as usual "cancel").
class SignInPlugin {
public:
    // The name of the scene object that it sends to.
    static constexpr char kReceiver[] = "PlatformSignIn";

    static SignInPlugin& Get();
    virtual ~SignInPlugin() = default;

    virtual void signIn() = 0;
    virtual void signOut() = 0;
    virtual void setDebugMode(bool isEnabled) = 0;

    // Empty while nobody is signed in.
    virtual std::string getEmail() = 0;
    virtual std::string getId() = 0;
    virtual std::string getIdToken() = 0;
    virtual std::string getServerAuthCode() = 0;
    virtual std::string getDisplayName() = 0;
};

}  // namespace device
