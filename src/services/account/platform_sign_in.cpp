#include "services/account/platform_sign_in.h"

#include "engine/tasks/waits.h"
#include "platform/diagnostics/debugger.h"

namespace {

constexpr char kUserCancel[] = "User Cancel";

}  // namespace

PlatformSignIn::PlatformSignIn() {
    OnMessage("OnSignInSuccessed", [this] { OnAnswer("OnSignInSuccessed", std::nullopt); });
    OnMessage("OnSignInUserCancel", [this] { OnAnswer("OnSignInUserCancel", kUserCancel); });
    OnMessage("OnSignInFailed", [this](const Param& message) {
        OnAnswer("OnSignInFailed", message.As<std::string>() ? *message.As<std::string>() : "");
    });
}

void PlatformSignIn::OnInitialize() {
    Debugger::Log("PlatformSignIn.OnInitialize");
    _interface = &Object().Add<PlatformSignInAndroid>();
}

void PlatformSignIn::SignIn(Callback callback) {
    Debugger::Log("PlatformSignIn.SignIn");
    StartRoutine(CoSignIn(std::move(callback)));
}

Routine PlatformSignIn::CoSignIn(Callback callback) {
    Debugger::Log("PlatformSignIn: the sign-in starts");
    _interface->SignIn();
    isConnecting = true;
    while (isConnecting) co_await NextFrame{};
    CallIfSet(callback, GetResult());
}

void PlatformSignIn::OnAnswer(const char* message, std::optional<std::string> newError) {
    Debugger::Log("PlatformSignIn.{}", message);
    error = std::move(newError);
    isConnecting = false;
}

PlatformSignIn::Result PlatformSignIn::GetResult() const {
    using enum Result::STATE;
    const Result result{!error ? SUCCEED : error == kUserCancel ? CANCEL : FAILED, error.value_or("")};
    Debugger::Log("PlatformSignIn.GetResult: {}", error.value_or("succeeded"));
    return result;
}

void PlatformSignIn::SignOut() {
    Debugger::Log("PlatformSignIn.SignOut");
    _interface->SignOut();
}

void PlatformSignIn::SetDebugMode(bool isEnable) {
    Debugger::Log("PlatformSignIn.SetDebugMode");
    _interface->SetDebugMode(isEnable);
}

void PlatformSignInMock::SignIn() { Debugger::Log("PlatformSignInMock.SignIn"); }
void PlatformSignInMock::SignOut() { Debugger::Log("PlatformSignInMock.SignOut"); }
void PlatformSignInMock::SetDebugMode(bool) { Debugger::Log("PlatformSignInMock.SetDebugMode"); }
