#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "engine/tasks/task.h"

// The account service's section of the build settings.
struct OrvaneConfig {
    static constexpr char kKey[] = "orvane";

    // Start-up hook.
    static void AfterAssembliesLoaded();
    static std::string LoginUrl();
    static std::string SocialUrl();
    static int TimeOutSec();

    std::string loginUrl, socialUrl;
    int timeOutSec = 15;
};

// The account service's six calls. Each gives the reply whatever its `result`, and nothing after any failure.
namespace Orvane {

struct LoginParam {
    std::string userId, password;
};

struct GetSocialIdParam {
    std::string socialType, socialId;
};

struct LinkSocialIdParam {
    std::string socialType, socialId;
    // The account that the identity was linked to before, if any.
    std::string previousId;
};

using UnlinkSocialIdParam = GetSocialIdParam;

struct Response {
    bool IsSuccess() const { return result == "success"; }

    std::string result, reason;
};

struct LoginResponse : Response {
    std::string session;
};

struct GetSocialIdResponse : Response {
    std::string userId, password;
};

struct CreateIdResponse : Response {
    std::string userId, password, session;
};

using DeleteIdResponse = Response;
using LinkSocialIdResponse = Response;
using UnlinkSocialIdResponse = Response;

// Read from the replies; they throw for a reply of the wrong shape.
void from_json(const nlohmann::ordered_json& json, Response& reply);
void from_json(const nlohmann::ordered_json& json, LoginResponse& reply);
void from_json(const nlohmann::ordered_json& json, GetSocialIdResponse& reply);
void from_json(const nlohmann::ordered_json& json, CreateIdResponse& reply);

namespace Backend {

Task<std::optional<CreateIdResponse>> CreateId();
Task<std::optional<LoginResponse>> Login(LoginParam param);

// Once given, a key also travels with the two calls above.
Task<std::optional<DeleteIdResponse>> DeleteId(std::string apiKey);
Task<std::optional<GetSocialIdResponse>> GetSocialId(std::string apiKey, GetSocialIdParam param);
Task<std::optional<LinkSocialIdResponse>> LinkSocialId(std::string apiKey, LinkSocialIdParam param);
Task<std::optional<UnlinkSocialIdResponse>> UnlinkSocialId(std::string apiKey, UnlinkSocialIdParam param);

void SetHeader(const std::string& name, std::string value);

}  // namespace Backend
}  // namespace Orvane
