#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

#include "engine/tasks/task.h"
#include "services/gifts/item_info.h"

// The gift service's section of the build settings.
struct TollimerConfig {
    static constexpr char kKey[] = "tollimer";

    // Start-up hook.
    static void AfterAssembliesLoaded();
    static std::string Url();
    static int TimeOutSec();

    std::string url;
    int timeOutSec = 15;
};

// The gift service's three calls. Each gives the reply whatever its `result`, and nothing after any failure.
namespace Tollimer {

struct ReceiveItemsParam {
    std::string itemId;
};

struct ReceiveMultipleItemsParam {
    std::vector<std::string> itemIds;
};

struct ReceiveItemsResult {
    // A reply that names no result is a success.
    bool IsSuccess() const { return result != "failure"; }

    std::string result, reason;
};

using ReceiveMultipleItemsResult = ReceiveItemsResult;

struct LoadItemsResult : ReceiveItemsResult {
    std::optional<std::vector<ItemInfo>> items;
};

// Read from the replies; they throw for a reply of the wrong shape.
void from_json(const nlohmann::ordered_json& json, ReceiveItemsResult& reply);
void from_json(const nlohmann::ordered_json& json, LoadItemsResult& reply);

namespace Backend {

Task<std::optional<LoadItemsResult>> LoadItems(std::string apiKey);
Task<std::optional<ReceiveItemsResult>> ReceiveItems(std::string apiKey, ReceiveItemsParam param);
Task<std::optional<ReceiveMultipleItemsResult>> ReceiveMultipleItems(std::string apiKey,
                                                                     ReceiveMultipleItemsParam param);
void SetHeader(const std::string& name, std::string value);

}  // namespace Backend
}  // namespace Tollimer
