/*
 * Owns the one open wallet and forwards the free functions to it. Forwarding tests Current()
 * first, so a missing wallet is logged and the null pointer is not followed. A wallet that is set
 * but not loaded still receives the calls, since the loaded flag is looked at only in IsValid().
 */
#include "data/wallet/wallet.h"

#include "data/wallet/wallet_instance.h"
#include "platform/diagnostics/debugger.h"

namespace Wallet {
namespace {

std::unique_ptr<WalletInstance> current;

}  // namespace

WalletInstance* Current() {
    if (!current) Debugger::Error("Wallet.current is null");
    return current.get();
}

void SetCurrent(std::unique_ptr<WalletInstance> wallet) {
    // Stored while it is still the current wallet. One that never loaded is skipped, because its
    // Save() would only log an error and refuse.
    if (IsValid()) current->Save();
    current = std::move(wallet);
}

// Reads the pointer directly, so that asking before start-up logs no error.
bool IsValid() { return current && current->Loaded(); }

const InventoryItem* Get(std::string_view id) { return Current() ? current->Get(id) : nullptr; }

int GetItemCount(std::string_view id) { return Current() ? current->GetItemCount(id) : 0; }

std::deque<InventoryItem> Inventory() { return Current() ? current->Inventory() : std::deque<InventoryItem>(); }

void Gain(std::string_view id, int count, std::string_view where) {
    if (Current()) current->Gain(id, count, where);
}

void Gain(const ShopItem& shopItem, std::string_view where) {
    if (Current()) current->Gain(shopItem, where);
}

bool Use(std::string_view id, int count, std::string_view where) { return Current() && current->Use(id, count, where); }

bool Save() { return Current() && current->Save(); }

std::string ToJson() { return Current() ? current->ToJson() : ""; }

bool LoadFromJson(std::string_view json, bool ignoreChangedEvent) {
    return Current() && current->LoadFromJson(json, ignoreChangedEvent);
}

void MigrationFromBalanceToInventory(std::string_view id) {
    if (Current()) current->MigrationFromBalanceToInventory(id);
}

}  // namespace Wallet
