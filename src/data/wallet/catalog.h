#pragma once

#include <optional>
#include <string_view>

#include "data/wallet/items.h"

// The item catalog: the resource "MarrowbyScriptable".
struct MarrowbyScriptable {
    // Nothing when the resource is missing or unreadable.
    static std::optional<MarrowbyScriptable> Load();

    std::vector<InventoryItem> inventoryItems;
    std::vector<ShopItem> shopItems;
};
