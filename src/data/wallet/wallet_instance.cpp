/*
 * Keeps the item counts of one wallet and moves them between memory, a JSON array in the
 * preferences and the listeners. The constructor enters the consumable catalog items, a load then
 * overwrites their counts, and gains, uses and the balance migration change them afterwards.
 * Changes stay in memory until Save() runs, which refuses before a load. Lookups pass through
 * Inventory(), so touching an unloaded wallet logs an error but still works.
 */
#include "data/wallet/wallet_instance.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "analytics/actions/action_event_manager.h"
#include "analytics/analytics_helper.h"
#include "data/wallet/marrowby_instance.h"
#include "data/wallet/wallet.h"
#include "engine/base/strings.h"
#include "engine/io/prefs.h"
#include "platform/diagnostics/debugger.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr char kInventoryKey[] = "wallet_inventory";
constexpr char kOldBalanceKey[] = "wallet_balance";

// Adds in 64 bits, so that the sum can't overflow before it is clamped, and stops one short of
// kInfiniteCount, so that no gain makes a finite item infinite. With 5 held, a change of -8 gives
// 0.
void AddToCount(InventoryItem& item, int64_t change) {
    if (item.IsInfinite()) return;
    item.count = static_cast<int>(std::clamp<int64_t>(item.count + change, 0, kInfiniteCount - 1));
}

// Takes a number or a numeric string. The range of a number is checked while it is still a double,
// because casting one that doesn't fit an int is undefined. kInfiniteCount itself passes, since
// that is how ToJson() writes an infinite item.
std::optional<int> ToCount(const Json& value) {
    if (value.is_string()) return Strings::ToInt(value.get<std::string>());
    if (!value.is_number()) return std::nullopt;
    const double count = std::nearbyint(value.get<double>());
    if (count < std::numeric_limits<int>::min() || count > kInfiniteCount) return std::nullopt;
    return static_cast<int>(count);
}

// Sends item.count as the total held, so the count must be changed before this is called. The unit
// price is rounded to four decimals: 0.123456 becomes 1234.56, then 1235, then 0.1235.
void Report(decltype(AnalyticsHelper::LogItemUse) logItem, std::string_view coinCounter, const InventoryItem& item,
            int count, std::string_view where) {
    const float unitPrice = std::nearbyint(item.unitPrice * 10000) / 10000;
    logItem(item.id, count, item.count, where, unitPrice);
    // Other items leave the price counter alone. 20 coins at 0.0125 add 0.25 to it.
    if (item.id == ActionEventManager::CoinInventoryId())
        ActionEventManager::AddPrice(coinCounter, unitPrice * static_cast<float>(count));
}

// Listeners and analytics get the amount that was asked for, even when the clamp in AddToCount()
// let in less.
void AnnounceGain(const InventoryItem& item, int count, std::string_view where) {
    Wallet::itemChangedCallback.Raise(item, count);
    Report(AnalyticsHelper::LogItemEarn, AEO_Events::GAIN_COIN_PRICE, item, count, where);
}

}  // namespace

// Catalog items that are not consumable get an entry only once they are gained or loaded.
WalletInstance::WalletInstance(const MarrowbyInstance& context) : cntx(context) {
    for (const InventoryItem& listed : cntx.scriptable.inventoryItems)
        if (listed.consumable) items.push_back(MakeItem(listed.id));
}

bool WalletInstance::Load() { return LoadFromJson(Prefs::GetString(kInventoryKey), false); }

// Reads ids and counts in turn from one flat array. Text that is no such array leaves the counts
// as they are, yet the wallet then counts as loaded and the result is true. Items that the text
// doesn't mention keep their counts.
bool WalletInstance::LoadFromJson(std::string_view json, bool ignoreChangedEvent) {
    // Set first, because the lookups below pass through Inventory(), which logs an error while
    // this is false.
    loaded = true;
    // A syntax error gives a discarded value instead of an exception, and is_array() is false for
    // it.
    const Json list = Json::parse(json, nullptr, /*allow_exceptions=*/false);
    if (!list.is_array()) Debugger::Warning("Error loading wallet_inventory");

    for (size_t i = 0; list.is_array() && i < list.size(); i += 2) {
        const std::string id = list[i].is_string() ? list[i].get<std::string>() : "";
        // A last id without a partner must not read past the end: in `["coin", 150, "hint"]`,
        // "hint" is at 2 and 3 is the size, so it gets the warning.
        if (const auto count = i + 1 < list.size() ? ToCount(list[i + 1]) : std::nullopt)
            LoadCount(id, *count, ignoreChangedEvent);
        else
            Debugger::Warning("Wallet.Load has no count for : {}", id);
    }
    Wallet::loadingDoneCallback.Raise();
    return loaded;
}

// Sets the count instead of adding to it, so the last of several entries for one id wins. An id
// that is neither held nor in the catalog is dropped, and the load goes on.
void WalletInstance::LoadCount(const std::string& id, int count, bool ignoreChangedEvent) {
    if (!Find(id) && (id.empty() || !cntx.GetInventoryItemByID(id)))
        return Debugger::Warning("Wallet.Load ItemID Not Found : {}", id);
    InventoryItem& item = FindOrAdd(id);
    item.count = count;
    if (!ignoreChangedEvent) Wallet::itemChangedCallback.Raise(item, count);
}

bool WalletInstance::Save() const {
    // Without this, the starting counts could overwrite the stored ones.
    if (!loaded) {
        Debugger::Error("Can't Save non initialized Wallet");
        return false;
    }
    Prefs::SetString(kInventoryKey, ToJson());
    Prefs::Save();
    return true;
}

std::string WalletInstance::ToJson() const {
    std::vector<std::string> elements;
    for (const InventoryItem& item : Inventory()) {
        // Characters beyond ASCII are escaped, and invalid UTF-8 is replaced, where the default
        // handler would throw.
        elements.push_back(Json(item.id).dump(-1, ' ', /*ensure_ascii=*/true, Json::error_handler_t::replace));
        elements.push_back(std::to_string(item.count));
    }
    return "[" + Strings::Join(elements, ", ") + "]";
}

const std::deque<InventoryItem>& WalletInstance::Inventory() const {
    if (!loaded) Debugger::Error("Accessing Unloaded Wallet");
    return items;
}

const InventoryItem* WalletInstance::Get(std::string_view id) const {
    // The pointer that is given stays good while items are added, because they are only appended
    // and a deque then keeps its elements in place.
    const auto found = std::ranges::find(Inventory(), id, &InventoryItem::id);
    return found == items.end() ? nullptr : &*found;
}

int WalletInstance::GetItemCount(std::string_view id) const {
    const InventoryItem* item = Get(id);
    return item ? item->count : 0;
}

void WalletInstance::Gain(std::string_view id, int count, std::string_view where) {
    Debugger::Log("wallet.Gain : {}  count:{}", id, count);
    InventoryItem& item = FindOrAdd(id);
    AddToCount(item, count);
    AnnounceGain(item, count, where);
}

void WalletInstance::Gain(const ShopItem& shopItem, std::string_view where) {
    Debugger::Log("wallet.Gain : {}", shopItem.id);
    for (const ShopItem::Package& reward : shopItem.rewards) {
        InventoryItem& item = FindOrAdd(reward.itemId);
        // Assigned, because AddToCount() stops below kInfiniteCount and would leave the item
        // finite.
        if (reward.IsInfinite())
            item.count = reward.count;
        else
            AddToCount(item, reward.count);
        AnnounceGain(item, reward.count, where);
    }
}

bool WalletInstance::Use(std::string_view id, int count, std::string_view where) {
    InventoryItem* item = Find(id);
    if (!item) {
        Debugger::Error("Wallet Error : Use of non-existing item [{}]", id);
        return false;
    }
    if (count < 0) {
        Debugger::Error("Wallet Error : Use of a negative count {} of item [{}]", count, id);
        return false;
    }
    if (item->count == 0) return false;
    // Nothing is taken from an infinite item, so neither listeners nor analytics hear of this use.
    if (item->IsInfinite()) return true;

    // With 3 held, a use of 5 leaves 0 and succeeds, while listeners get -5 and analytics gets 5.
    AddToCount(*item, -count);
    Wallet::itemChangedCallback.Raise(*item, -count);
    Report(AnalyticsHelper::LogItemUse, AEO_Events::USE_COIN_PRICE, *item, count, where);
    return true;
}

// Needs an entry that exists already, which the constructor makes for a consumable catalog item. A
// count other than zero ends it, so the old balance is not added on top of coins already held. It
// raises no change event and doesn't save.
void WalletInstance::MigrationFromBalanceToInventory(std::string_view id) {
    InventoryItem* item = Find(id);
    if (!item) {
        Debugger::Assert(
            false,
            fmt::format("MigrationFromBalanceToInventory : you must prepare Inventory Item at Context _ Id : {}", id));
        return;
    }
    if (item->count != 0)
        return Debugger::Log("MigrationFromBalanceToInventory : inventoryItemId Already exist _ now count is : {}",
                             item->count);
    Debugger::Assert(item->consumable, "MigrationFromBalaceToInventory : plz set GameMoney's consumable to true ");
    AddToCount(*item, Prefs::GetInt(kOldBalanceKey));
}

// Get() only adds const to an element of this non-const wallet, so the cast may take it away
// again.
InventoryItem* WalletInstance::Find(std::string_view id) { return const_cast<InventoryItem*>(Get(id)); }

InventoryItem& WalletInstance::FindOrAdd(std::string_view id) {
    InventoryItem* item = Find(id);
    return item ? *item : items.emplace_back(MakeItem(id));
}

// An id that the catalog lacks still gives a bare item after the failed assertion, because
// FindOrAdd() has to return a reference to something.
InventoryItem WalletInstance::MakeItem(std::string_view id) const {
    const InventoryItem* listed = cntx.GetInventoryItemByID(id);
    if (!listed) {
        Debugger::Assert(false, fmt::format("Inventory Item Not Found : {}", id));
        return {.id = std::string(id), .hidden = false};
    }
    InventoryItem item = *listed;
    if (item.IsInfinite()) item.count = kInfiniteCount;
    return item;
}
