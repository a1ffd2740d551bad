#include "services/account/platform_account_login_bridge.h"

#include "platform/diagnostics/debugger.h"
#include "services/account/platform_sign_in.h"

PlatformAccountLoginBridge::PlatformAccountLoginBridge()
    : info("GO_LB_INFO", {{"email", &LoginInfo::email},
                          {"id", &LoginInfo::id},
                          {"idToken", &LoginInfo::idToken, /*isSecret=*/true},
                          {"serverAuthCode", &LoginInfo::serverAuthCode, /*isSecret=*/true},
                          {"displayName", &LoginInfo::displayName}}) {}

bool PlatformAccountLoginBridge::IsCurrentPlatformSupported() const {
    const PlatformSignIn* signIn = PlatformSignIn::Instance();
    return signIn && signIn->IsCurrentPlatformSupported();
}

std::string PlatformAccountLoginBridge::UniqueId() {
    if (info.Get()) return info.Get()->id;
    Debugger::Log("PlatformAccountLoginBridge.UniqueId: the login info is missing");
    return {};
}

void PlatformAccountLoginBridge::Login(LoginCallback callback) {
    PlatformSignIn* signIn = PlatformSignIn::Instance();
    if (!Debugger::Assert(signIn, "PlatformAccountLoginBridge.Login: the sign-in is gone"))
        return CallIfSet(callback, false);
    signIn->SetDebugMode(true);
    Debugger::Assert(bool(callback), "callback is null");
    if (info.Get()) return CallIfSet(callback, true);

    signIn->SignIn(WhileAlive(*this, [this, signIn, callback](const PlatformSignIn::Result& result) {
        const bool isSignedIn = result.state == PlatformSignIn::Result::STATE::SUCCEED;
        if (isSignedIn)
            info.Set(
                {signIn->Email(), signIn->Id(), signIn->IdToken(), signIn->ServerAuthCode(), signIn->DisplayName()});
        CallIfSet(callback, isSignedIn);
    }));
}

void PlatformAccountLoginBridge::Logout() {
    Debugger::Log("PlatformAccountLoginBridge.Logout");
    Reset();
    if (PlatformSignIn* signIn = PlatformSignIn::Instance()) signIn->SignOut();
}

void PlatformAccountLoginBridge::Reset() {
    Debugger::Log("PlatformAccountLoginBridge.Reset");
    info.Reset();
}
