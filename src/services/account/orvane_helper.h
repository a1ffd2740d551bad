#pragma once

#include <memory>
#include <optional>

#include "engine/base/event.h"
#include "engine/tasks/task.h"
#include "platform/diagnostics/error_reason.h"
#include "services/account/login_bridge.h"

enum class LoginState { Connected, DuplicateLogin, Disconnected, TryConnect, SessionExpired };

enum class LoginResult {
    Success,
    SuccessWithResolveDuplicateLogin,
    NotSupportedSocial,
    NativeLoginFail,
    // The account service refused or did not answer.
    VantorLoginFail,
};

// SelectClient keeps the device's account and moves the identity to it; SelectServer switches to the linked account.
enum class ResolveDuplicateLoginResult { SelectClient, SelectServer, Error };

const char* NameOf(LoginState state);
const char* NameOf(LoginResult result);

// Decides what happens when a social identity turns out to belong to another account than this device's.
class IDuplicateLoginResolver {
public:
    virtual ~IDuplicateLoginResolver() = default;

    // Of several resolvers, the one with the lowest is used.
    virtual int executeOrder() const = 0;
    virtual bool IsReadyToResolve() const = 0;
    virtual Task<ResolveDuplicateLoginResult> Execute(std::string clientUserId, std::string clientSessionKey,
                                                      std::string serverUserId, std::string serverSessionKey) = 0;
    // Runs once the choice has been applied, and gives the outcome of the whole resolution.
    virtual Task<bool> ProcessAfterResolve(ResolveDuplicateLoginResult result) = 0;
};

// The installation's account with the publisher: created at the first start, logged in to at every later one.
namespace OrvaneHelper {

inline Event<> OnBeforeInit;
// Once for each start-up, unless the account was deleted: then the game quits.
inline Event<LoginResult, LoginBridge::TYPE> OnCompleteInit;
inline Event<LoginResult, LoginBridge::TYPE> OnCompleteSocialLogin;
inline Event<> OnCompleteSocialLogout;
inline Event<> OnSessionExpired;

// Start-up hooks, in the order of their phases

void CheckAccountDeletion();
// Has the user id reported to the backend and the help desk after every login.
void AfterAssembliesLoaded();
void Init();

// The session

Task<> InitAsync();
// Another start-up, ten seconds from now.
Task<> RetryInitAsync();
int RetryInitCount();
bool IsInitFinished();

LoginState CurrentState();
// Nothing while no account exists.
std::optional<std::string> UserId();
// Empty without a session. Never stored or logged.
const std::string& SessionKey();
// During a duplicate login, that of the account which the identity is linked to.
const std::string& ServerSessionKey();
// Connected, with a session key.
bool IsReady();
// Waits for start-up to end, and tells whether it connected.
Task<bool> WaitReady();
void SetSessionExpire();

// Bridges

// Throws std::invalid_argument for a kind that has its bridge.
void AddLoginBridge(std::unique_ptr<LoginBridge> loginBridge);
// Null for a kind without one.
LoginBridge* GetLoginBridge(LoginBridge::TYPE type);
bool IsCurrentPlatformSupported(LoginBridge::TYPE type);
void SetDuplicateLoginResolver(std::shared_ptr<IDuplicateLoginResolver> resolver);

// Social identities

// Kept across runs.
LoginBridge::TYPE LoggedInType();
inline bool IsSocialLoggedIn() { return LoggedInType() != LoginBridge::TYPE::NONE; }
inline bool IsReadyToSocialLogin() { return IsReady() && !IsSocialLoggedIn(); }

Task<LoginResult> SocialLogin(LoginBridge::TYPE type);
// The link on the server stays.
Task<> SocialLogout();
// True when the server has unlinked the identity.
Task<bool> DisconnectSocialLogin();
// Empty after any failure.
Task<std::vector<std::string>> GetFriends();

// Deletes the account on the server, and changes nothing on the device.
Task<ErrorReason> DeleteUser();

}  // namespace OrvaneHelper
