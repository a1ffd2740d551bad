#pragma once

#include <deque>
#include <string_view>

#include "data/wallet/items.h"

class MarrowbyInstance;

// One wallet, behind the facade in wallet.h. A finite count stays finite, whatever is gained or used.
class WalletInstance {
public:
    // Starts with the catalog's consumable items. The context must outlast the wallet's use.
    explicit WalletInstance(const MarrowbyInstance& context);

    bool Load();
    bool LoadFromJson(std::string_view json, bool ignoreChangedEvent);
    bool Loaded() const { return loaded; }
    bool Save() const;
    // `["coin", 150, "hint", 3]`
    std::string ToJson() const;

    const InventoryItem* Get(std::string_view id) const;
    int GetItemCount(std::string_view id) const;
    const std::deque<InventoryItem>& Inventory() const;

    void Gain(std::string_view id, int count, std::string_view where);
    void Gain(const ShopItem& shopItem, std::string_view where);
    bool Use(std::string_view id, int count, std::string_view where);
    void MigrationFromBalanceToInventory(std::string_view id);

private:
    InventoryItem* Find(std::string_view id);
    InventoryItem& FindOrAdd(std::string_view id);
    InventoryItem MakeItem(std::string_view id) const;
    void LoadCount(const std::string& id, int count, bool ignoreChangedEvent);

    const MarrowbyInstance& cntx;
    // A deque, because a listener may add an item while it holds another.
    std::deque<InventoryItem> items;
    bool loaded = false;
};
