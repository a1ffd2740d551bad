#pragma once

#include <optional>
#include <vector>

#include "engine/tasks/task.h"
#include "services/gifts/item_info.h"

enum class DefaultReceiveItemsResult { Success, Empty, LoadItemFail, ReceiveItemFail, UserCancelled };

const char* NameOf(DefaultReceiveItemsResult result);

// The gifts that wait for this account. Without an account session every call fails at once.
namespace TollimerHelper {

Task<std::optional<std::vector<ItemInfo>>> LoadItems();
// These claim deliveries by their `_id`, and leave the crediting to the caller.
Task<bool> ReceiveItem(std::string itemId);
Task<bool> ReceiveMultipleItems(std::vector<std::string> itemIds);

std::string GetRepositoryId();

// Under the screen lock: offers all that waits in one alert, claims it, and credits what the server has confirmed.
Task<DefaultReceiveItemsResult> ShowDefaultReceiveItemsPopup();

}  // namespace TollimerHelper
