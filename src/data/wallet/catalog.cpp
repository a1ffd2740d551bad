/*
 * Turns the JSON catalog into lists of inventory and shop items. Ids are required, and at() throws
 * without them, while other absent fields take the defaults written here. Load collects both lists
 * in a local catalog and returns it only if the whole read succeeded.
 */
#include "data/wallet/catalog.h"

#include <nlohmann/json.hpp>

#include "modules/json/json_resource.h"

namespace {

using Json = nlohmann::ordered_json;

InventoryItem ToInventoryItem(const Json& json) {
    // An entry that gives only its id is hidden, free, not consumable and has a count of 0.
    return {.id = json.at("id"),
            .name = json.value("name", ""),
            .count = json.value("count", 0),
            .consumable = json.value("consumable", false),
            .hidden = json.value("hidden", true),
            .unitPrice = json.value("unitPrice", 0.f)};
}

ShopItem ToShopItem(const Json& json) {
    // The enums are read as numbers, 0 for Cash2Item and 1 for Action2Item, so reordering the
    // enumerators would change what existing catalogs mean.
    ShopItem item{.id = json.at("id"),
                  .type = json.value("type", ItemType::Cash2Item),
                  .icon = json.value("icon", ""),
                  .productType = json.value("productType", ProductType::Consumable),
                  .name = json.value("name", ""),
                  .description = json.value("description", ""),
                  .enabled = json.value("enabled", true),
                  .price = json.value("price", ""),
                  .serverPrice = json.value("serverPrice", ""),
                  .productId = json.value("productId", ""),
                  .parentId = json.value("parentId", "")};
    // An absent list becomes an empty array and the loop is passed over. The loop itself keeps the
    // temporary array alive until it ends.
    for (const Json& reward : json.value("rewards", Json::array()))
        item.rewards.push_back({reward.at("itemId"), reward.value("count", 0)});
    return item;
}

}  // namespace

std::optional<MarrowbyScriptable> MarrowbyScriptable::Load() {
    MarrowbyScriptable catalog;
    const bool isRead = ReadJsonResource("MarrowbyScriptable", [&](const Json& json) {
        for (const Json& item : json.value("inventoryItems", Json::array()))
            catalog.inventoryItems.push_back(ToInventoryItem(item));
        for (const Json& item : json.value("shopItems", Json::array())) catalog.shopItems.push_back(ToShopItem(item));
    });
    // A read that fails midway may have filled part of the catalog, which is dropped here.
    return isRead ? std::optional(catalog) : std::nullopt;
}
