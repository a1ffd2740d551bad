/*
 * Answers each login with false at once and otherwise only logs the call.
 */
#include "net/login/login_helper_instance.h"

#include "platform/diagnostics/debugger.h"

// Finished but not successful, so code waiting for the end of initialisation can go on. The
// handler is not called: there is no login to restore.
void MockLoginHelperInstance::Initialize(Action) {
    Debugger::Log("MockLoginHelperInstance::Initialize");
    SetIsSuccessInitialize(false);
    SetIsFinishedInitialize(true);
}

void MockLoginHelperInstance::Login(::Login::LoginBridge&, ::Login::Callback callback) {
    Debugger::Log("MockLoginHelperInstance::Login");
    CallIfSet(callback, false);
}

void MockLoginHelperInstance::AnonymousLogin(::Login::Callback callback) {
    Debugger::Log("MockLoginHelperInstance::AnonymousLogin");
    CallIfSet(callback, false);
}

void MockLoginHelperInstance::Logout() { Debugger::Log("MockLoginHelperInstance::Logout"); }
