#include "services/gifts/tollimer_backend.h"

#include "platform/diagnostics/debugger.h"
#include "services/account/orvane_helper.h"
#include "services/web/json_members.h"
#include "services/web/rest_client.h"
#include "services/web/service_section.h"

using namespace JsonMembers;

void from_json(const Json& json, TollimerConfig& config) {
    config = {Text(json, "url"), Int(json, "timeOutSec", config.timeOutSec)};
}

void from_json(const Json& json, ItemInfo& item) {
    item = {Text(json, "_id"), Text(json, "type"), Text(json, "itemId"), Text(json, "itemName"),
            Int(json, "itemCount")};
}

void TollimerConfig::AfterAssembliesLoaded() { ServiceSection<TollimerConfig>::FollowTargetEnvironment(); }
std::string TollimerConfig::Url() { return ServiceSection<TollimerConfig>::Get().url; }
int TollimerConfig::TimeOutSec() { return ServiceSection<TollimerConfig>::Get().timeOutSec; }

namespace Tollimer {

void to_json(Json& json, const ReceiveItemsParam& param) { json["itemId"] = param.itemId; }

void to_json(Json& json, const ReceiveMultipleItemsParam& param) { json["itemIds"] = param.itemIds; }

void from_json(const Json& json, ReceiveItemsResult& reply) { reply = {Text(json, "result"), Text(json, "reason")}; }

void from_json(const Json& json, LoadItemsResult& reply) {
    reply = {json.get<ReceiveItemsResult>()};
    if (const Json* items = Find(json, "items")) reply.items = Elements<ItemInfo>(*items);
}

namespace Backend {
namespace {

// Taken at first use and kept for the run.
struct Connection {
    std::string root = TollimerConfig::Url();
    RestClient client{{.name = "Tollimer",
                       .timeOutSec = static_cast<float>(TollimerConfig::TimeOutSec()),
                       .unreadableText = "::fail deserialize : ",
                       .logsReplies = true,
                       .onSessionExpired = OrvaneHelper::SetSessionExpire}};
};

Connection& Server() {
    static Connection connection;
    return connection;
}

template <class T>
Task<std::optional<T>> Call(std::string apiKey, const std::string& name, std::string body = {}) {
    Debugger::Log("Tollimer :: Backend :: {}{}", name, body.empty() ? "" : " param : " + body);
    SetHeader("apiKey", std::move(apiKey));
    return Server().client.CallRestApi<T>(RestClient::Url(Server().root, ("/" + name).c_str()), std::move(body));
}

}  // namespace

Task<std::optional<LoadItemsResult>> LoadItems(std::string apiKey) {
    return Call<LoadItemsResult>(apiKey, "LoadItems");
}

Task<std::optional<ReceiveItemsResult>> ReceiveItems(std::string apiKey, ReceiveItemsParam param) {
    return Call<ReceiveItemsResult>(apiKey, "ReceiveItems", SimpleJsonConverter::Serialize(param));
}

Task<std::optional<ReceiveMultipleItemsResult>> ReceiveMultipleItems(std::string apiKey,
                                                                     ReceiveMultipleItemsParam param) {
    return Call<ReceiveMultipleItemsResult>(apiKey, "ReceiveMultipleItems", SimpleJsonConverter::Serialize(param));
}

void SetHeader(const std::string& name, std::string value) { Server().client.SetHeader(name, std::move(value)); }

}  // namespace Backend
}  // namespace Tollimer
