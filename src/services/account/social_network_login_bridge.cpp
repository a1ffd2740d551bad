#include "services/account/social_network_login_bridge.h"

#include "engine/tasks/waits.h"
#include "platform/diagnostics/debugger.h"
#include "services/web/json_members.h"

namespace {

using device::SocialNetwork;
using JsonMembers::Json;

// How long the SDK has to answer, once the player is back.
constexpr int kAnswerSeconds = 3;

std::string PictureUrlIn(const std::string& rawResult) {
    const Json reply = Json::parse(rawResult, nullptr, /*allow_exceptions=*/false);
    const Json::json_pointer url("/data/url");
    return reply.contains(url) && reply[url].is_string() ? reply[url].get<std::string>() : "";
}

std::vector<std::string> FriendsIn(const SocialNetwork::GraphAnswer& answer) try {
    if (!answer.error.empty()) throw std::runtime_error(answer.error);
    Debugger::Log("raw result : {}", answer.rawResult);
    std::vector<std::string> ids;
    for (const Json& entry : JsonMembers::Elements<Json>(Json::parse(answer.rawResult).at("data"))) {
        for (const auto& member : entry.items())
            Debugger::Log("{} : {}", member.key(), JsonMembers::Text(entry, member.key().c_str()));
        Debugger::Log(std::string(39, '-'));
        ids.push_back(JsonMembers::Text(entry, "id"));
    }
    return ids;
} catch (const std::exception& failure) {
    Debugger::Log(failure.what());
    return {};
}

}  // namespace

SocialNetworkLoginBridge::SocialNetworkLoginBridge()
    : info("FB_LB_INFO", {{"token", &LoginInfo::token, /*isSecret=*/true},
                          {"userId", &LoginInfo::userId},
                          {"picture", &LoginInfo::picture}}) {
    ApplicationEventHelper::AddListener(*this);
}

std::string SocialNetworkLoginBridge::UniqueId() {
    if (info.Get()) return info.Get()->userId;
    Debugger::Log("SocialNetworkLoginBridge.UniqueId: the login info is missing");
    return {};
}

void SocialNetworkLoginBridge::Login(LoginCallback callback) {
    Debugger::Assert(bool(callback), "callback is null");
    isProcessingLogin = true;
    OnCompleteLogin = std::move(callback);
    if (info.Get()) return OnCompleteWithResult(true);

    isLoginCallbackComplete = false;
    SocialNetwork::Get().LogInWithReadPermissions(
        {"public_profile", "email"}, WhileAlive(*this, [this](const auto& answer) { OnLoginAnswer(answer); }));
}

void SocialNetworkLoginBridge::OnLoginAnswer(const std::optional<SocialNetwork::LoginAnswer>& answer) {
    Debugger::Log("SocialNetworkLoginBridge: the login callback arrived");
    isLoginCallbackComplete = true;
    if (!isProcessingLogin) return Debugger::Log("SocialNetworkLoginBridge: the login has already timed out");

    if (answer && answer->accessToken && SocialNetwork::Get().IsLoggedIn())
        return FetchPictureAndComplete(*answer->accessToken);
    OnCompleteWithResult(false);
    Debugger::Log(answer && !answer->accessToken ? "result.AccessToken is NULL" : "User cancelled login");
}

void SocialNetworkLoginBridge::FetchPictureAndComplete(const SocialNetwork::AccessToken& token) {
    const auto complete = [this, token](const SocialNetwork::GraphAnswer& answer) {
        if (answer.error.empty()) info.Set({token.tokenString, token.userId, PictureUrlIn(answer.rawResult)});
        OnCompleteWithResult(answer.error.empty());
    };
    SocialNetwork::Get().GraphGet("me/picture?type=normal&redirect=false", WhileAlive(*this, complete));
}

void SocialNetworkLoginBridge::OnCompleteWithResult(bool result) {
    Debugger::Log("SocialNetworkLoginBridge.OnCompleteWithResult: {}", BoolText(result));
    isProcessingLogin = false;
    CallIfSet(std::exchange(OnCompleteLogin, {}), result);
}

void SocialNetworkLoginBridge::OnPauseChanged(bool paused) {
    if (!paused && isProcessingLogin) StartRoutine(*this, WaitAndHandleLoginResult());
}

Routine SocialNetworkLoginBridge::WaitAndHandleLoginResult() {
    Debugger::Log("SocialNetworkLoginBridge: waiting for the login callback");
    for (int second = 0; second < kAnswerSeconds && !isLoginCallbackComplete; ++second) co_await Delay(1);
    if (isLoginCallbackComplete) co_return Debugger::Log("SocialNetworkLoginBridge: the wait is complete");
    Debugger::Log("SocialNetworkLoginBridge: the wait timed out");
    OnCompleteWithResult(false);
}

void SocialNetworkLoginBridge::Logout() {
    Debugger::Log("SocialNetworkLoginBridge.Logout");
    Reset();
    SocialNetwork::Get().LogOut();
}

void SocialNetworkLoginBridge::Reset() {
    Debugger::Log("SocialNetworkLoginBridge.Reset");
    info.Reset();
}

void SocialNetworkLoginBridge::GetFriends(FriendsCallback callback) {
    if (!SocialNetwork::Get().IsLoggedIn()) return LoginBridge::GetFriends(std::move(callback));
    SocialNetwork::Get().GraphGet("/me/friends?fields=id,name",
                                  [callback](const auto& answer) { CallIfSet(callback, FriendsIn(answer)); });
}
