#pragma once

#include <optional>

#include "device/social/sign_in_plugin.h"
#include "services/account/sign_in_singleton.h"

// Signs in with the phone's own user account, through a plug-in that answers in messages to this object.
class PlatformSignIn final : public SignInSingleton<PlatformSignIn> {
public:
    static constexpr const char* kObjectName = device::SignInPlugin::kReceiver;

    struct Result {
        enum class STATE { SUCCEED, CANCEL, FAILED };

        STATE state;
        std::string message;
    };

    using Callback = std::function<void(const Result&)>;

    class Interface : public Component {
    public:
        virtual std::string Email() = 0;
        virtual std::string Id() = 0;
        virtual std::string IdToken() = 0;
        virtual std::string ServerAuthCode() = 0;
        virtual std::string DisplayName() = 0;
        virtual void SignIn() = 0;
        virtual void SignOut() = 0;
        virtual void SetDebugMode(bool isEnable) = 0;
    };

    PlatformSignIn();

    void SignIn(Callback callback);
    void SignOut();
    void SetDebugMode(bool isEnable);

    bool IsCurrentPlatformSupported() const { return true; }
    bool IsConnecting() const { return isConnecting; }
    // Of the last answer.
    const std::optional<std::string>& Error() const { return error; }
    bool IsSignIn() const { return !error || error->empty(); }
    Result GetResult() const;

    std::string Email() const { return _interface->Email(); }
    std::string Id() const { return _interface->Id(); }
    std::string IdToken() const { return _interface->IdToken(); }
    std::string ServerAuthCode() const { return _interface->ServerAuthCode(); }
    std::string DisplayName() const { return _interface->DisplayName(); }

private:
    void OnInitialize() override;
    Routine CoSignIn(Callback callback);
    void OnAnswer(const char* message, std::optional<std::string> newError);

    Handle<Interface> _interface;
    bool isConnecting = false;
    std::optional<std::string> error;
};

class PlatformSignInAndroid final : public PlatformSignIn::Interface {
public:
    std::string Email() override { return Plugin().getEmail(); }
    std::string Id() override { return Plugin().getId(); }
    std::string IdToken() override { return Plugin().getIdToken(); }
    std::string ServerAuthCode() override { return Plugin().getServerAuthCode(); }
    std::string DisplayName() override { return Plugin().getDisplayName(); }
    void SignIn() override { Plugin().signIn(); }
    void SignOut() override { Plugin().signOut(); }
    void SetDebugMode(bool isEnable) override { Plugin().setDebugMode(isEnable); }

private:
    static device::SignInPlugin& Plugin() { return device::SignInPlugin::Get(); }
};

// Only logs, and never answers.
class PlatformSignInMock final : public PlatformSignIn::Interface {
public:
    std::string Email() override { return {}; }
    std::string Id() override { return {}; }
    std::string IdToken() override { return {}; }
    std::string ServerAuthCode() override { return {}; }
    std::string DisplayName() override { return {}; }
    void SignIn() override;
    void SignOut() override;
    void SetDebugMode(bool isEnable) override;
};
