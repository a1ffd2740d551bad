/*
 * Sends the account service's requests and converts their JSON. Each call serialises its
 * parameters and passes through Call to one shared client, and those that act for a session first
 * go through CallInSession, which sets the apiKey header. The addresses and the timeout come from
 * OrvaneConfig when the connection is first needed, so the settings must be in place before the
 * first call.
 */
#include "services/account/orvane_backend.h"

#include "platform/diagnostics/debugger.h"
#include "services/account/orvane_helper.h"
#include "services/web/json_members.h"
#include "services/web/rest_client.h"
#include "services/web/service_section.h"

using JsonMembers::Json, JsonMembers::Text;

// The current timeOutSec is read before the assignment replaces it, so a fresh config passes on
// its 15 as the fallback.
void from_json(const Json& json, OrvaneConfig& config) {
    config = {Text(json, "loginUrl"), Text(json, "socialUrl"), JsonMembers::Int(json, "timeOutSec", config.timeOutSec)};
}

void OrvaneConfig::AfterAssembliesLoaded() { ServiceSection<OrvaneConfig>::FollowTargetEnvironment(); }
std::string OrvaneConfig::LoginUrl() { return ServiceSection<OrvaneConfig>::Get().loginUrl; }
std::string OrvaneConfig::SocialUrl() { return ServiceSection<OrvaneConfig>::Get().socialUrl; }
int OrvaneConfig::TimeOutSec() { return ServiceSection<OrvaneConfig>::Get().timeOutSec; }

namespace Orvane {

// The JSON library finds these converters by argument-dependent lookup, so they must stay in the
// namespace of their types.
void to_json(Json& json, const LoginParam& param) { json = {{"userId", param.userId}, {"password", param.password}}; }

// Serves unlinking too, whose parameter type is an alias of this one.
void to_json(Json& json, const GetSocialIdParam& param) {
    json = {{"socialType", param.socialType}, {"socialId", param.socialId}};
}

void to_json(Json& json, const LinkSocialIdParam& param) {
    json = {{"socialType", param.socialType}, {"socialId", param.socialId}, {"previousId", param.previousId}};
}

void from_json(const Json& json, Response& reply) { reply = {Text(json, "result"), Text(json, "reason")}; }

// Fills the base first through the Response overload, then the members in the order of their
// declaration. As these are all strings, reordering them in the struct would mix up the values
// without a compile error.
void from_json(const Json& json, LoginResponse& reply) { reply = {json.get<Response>(), Text(json, "session")}; }

void from_json(const Json& json, GetSocialIdResponse& reply) {
    reply = {json.get<Response>(), Text(json, "userId"), Text(json, "password")};
}

void from_json(const Json& json, CreateIdResponse& reply) {
    reply = {json.get<Response>(), Text(json, "userId"), Text(json, "password"), Text(json, "session")};
}

namespace Backend {
namespace {

using SimpleJsonConverter::Serialize;

// Call writes a Public body to the log and leaves a Secret one out, as Login needs for its
// password.
enum class Body { Public, Secret };

// Taken at first use and kept for the run.
struct Connection {
    std::string loginRoot = OrvaneConfig::LoginUrl();
    std::string socialRoot = OrvaneConfig::SocialUrl();
    // An expiry reported by the client moves the session to SessionExpired, where IsReady turns
    // false.
    RestClient client{{.name = "Orvane",
                       .timeOutSec = static_cast<float>(OrvaneConfig::TimeOutSec()),
                       .unreadableText = " ::fail deserialize : ",
                       .onSessionExpired = OrvaneHelper::SetSessionExpire}};
};

// A local static keeps the settings from being read during static initialisation, before the
// start-up hook has run.
Connection& Server() {
    static Connection connection;
    return connection;
}

// Not a coroutine: the url is built and logged at once and the client's task is handed back, so
// root and path need to live only until this returns.
template <class T>
Task<std::optional<T>> Call(const std::string& root, const char* path, std::string body, Body kind = Body::Public) {
    const std::string url = RestClient::Url(root, path);
    Debugger::Log("Orvane :: Backend :: apiUrl : {}", url);
    if (kind == Body::Public) Debugger::Log("Orvane :: Backend :: param : {}", body);
    return Server().client.CallRestApi<T>(url, std::move(body));
}

template <class T>
Task<std::optional<T>> CallInSession(std::string apiKey, const std::string& root, const char* path, std::string body) {
    // Must come before the request, which takes its headers from the shared client.
    SetHeader("apiKey", std::move(apiKey));
    return Call<T>(root, path, std::move(body));
}

}  // namespace

Task<std::optional<CreateIdResponse>> CreateId() { return Call<CreateIdResponse>(Server().loginRoot, "/CreateId", ""); }

Task<std::optional<LoginResponse>> Login(LoginParam param) {
    return Call<LoginResponse>(Server().loginRoot, "/Login", Serialize(param), Body::Secret);
}

// The body is empty, so the apiKey header alone tells which account is to go.
Task<std::optional<DeleteIdResponse>> DeleteId(std::string apiKey) {
    return CallInSession<DeleteIdResponse>(apiKey, Server().loginRoot, "/DeleteId", "");
}

// For a linked identity the reply carries that account's id and password, with which the social
// login then logs in.
Task<std::optional<GetSocialIdResponse>> GetSocialId(std::string apiKey, GetSocialIdParam param) {
    return CallInSession<GetSocialIdResponse>(apiKey, Server().socialRoot, "/GetSocialId", Serialize(param));
}

// An empty previousId makes a first link; otherwise it names the account that the identity leaves.
Task<std::optional<LinkSocialIdResponse>> LinkSocialId(std::string apiKey, LinkSocialIdParam param) {
    return CallInSession<LinkSocialIdResponse>(apiKey, Server().socialRoot, "/LinkSocialId", Serialize(param));
}

Task<std::optional<UnlinkSocialIdResponse>> UnlinkSocialId(std::string apiKey, UnlinkSocialIdParam param) {
    return CallInSession<UnlinkSocialIdResponse>(apiKey, Server().socialRoot, "/UnlinkSocialId", Serialize(param));
}

void SetHeader(const std::string& name, std::string value) { Server().client.SetHeader(name, std::move(value)); }

}  // namespace Backend
}  // namespace Orvane
