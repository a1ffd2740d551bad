#pragma once

#include <deque>
#include <memory>
#include <string_view>

#include "data/wallet/items.h"
#include "engine/base/event.h"

class WalletInstance;

// The player's coins and items: `Wallet::Gain(ItemId::kCoin, 20, "clear"); Wallet::Save();`. Before start-up has opened
// the wallet, every operation logs an error and gives its empty answer. `where` tells analytics why items moved.
namespace Wallet {

// With the change, after every gain and use; with the stored count, for every item of a load.
inline Event<const InventoryItem&, int> itemChangedCallback;
inline Event<> loadingDoneCallback;

WalletInstance* Current();
// Saves the wallet that it replaces.
void SetCurrent(std::unique_ptr<WalletInstance> wallet);
// Open and loaded.
bool IsValid();

// Null when the wallet has no such item.
const InventoryItem* Get(std::string_view id);
int GetItemCount(std::string_view id);
std::deque<InventoryItem> Inventory();

void Gain(std::string_view id, int count, std::string_view where);
void Gain(const ShopItem& shopItem, std::string_view where);
// False when the player has none. Using more than there is takes all: checking the price is up to the caller.
bool Use(std::string_view id, int count, std::string_view where);

// Stores the wallet and flushes the store.
bool Save();
std::string ToJson();
bool LoadFromJson(std::string_view json, bool ignoreChangedEvent);
// Moves the single balance of earlier versions into that item.
void MigrationFromBalanceToInventory(std::string_view id);

}  // namespace Wallet
