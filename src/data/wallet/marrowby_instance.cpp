/*
 * Starts the store in a fixed order: the catalog, the shared instance pointer, the wallet, and
 * last the listening for application events. From then on a pause or quit saves the wallet.
 * Lookups by id search the loaded catalog and return pointers into it.
 */
#include "data/wallet/marrowby_instance.h"

#include "analytics/logs/log_helper.h"
#include "data/wallet/wallet.h"
#include "data/wallet/wallet_instance.h"
#include "platform/diagnostics/debugger.h"

namespace {

template <class Item>
const Item* FindById(const std::vector<Item>& items, std::string_view id) {
    const auto found = std::ranges::find(items, id, &Item::id);
    // The first match wins if an id occurs twice. The pointer leads into the list itself, so it
    // must not be kept across another LoadScriptable, which replaces the lists.
    return found == items.end() ? nullptr : &*found;
}

}  // namespace

MarrowbyInstance::~MarrowbyInstance() {
    // Another instance may have taken over the pointer since, and that one must stay reachable.
    if (instance == this) instance = nullptr;
}

void MarrowbyInstance::Initialize() {
    Debugger::Verbose("MarrowbyInstance.Initialize Start");
    LoadScriptable();
    instance = this;
    CommonLog::walletItemCount = Wallet::GetItemCount;
    // The wallet is built from this object, so the catalog has to be loaded by now. It is made
    // current before Load runs on it.
    Wallet::SetCurrent(std::make_unique<WalletInstance>(*this));
    Wallet::Current()->Load();
    // Comes after the wallet's Load, so that a pause cannot save a wallet that has not been
    // loaded.
    ApplicationEventHelper::AddListener(*this);
    Debugger::Verbose("MarrowbyInstance.Initialize End");
}

void MarrowbyInstance::LoadScriptable() {
    const auto loaded = MarrowbyScriptable::Load();
    Debugger::Assert(
        loaded.has_value(),
        "MarrowbyScriptable리소스를 로드할 수 없습니다. Platform 가이드에 따라 생성되었는지 확인해주세요.");
    // A failed load leaves an empty catalog, in which each lookup gives null.
    scriptable = loaded.value_or(MarrowbyScriptable());
}

void MarrowbyInstance::SaveWallet() {
    // This is static and can be called before a wallet exists, when there is nothing to save.
    if (Wallet::IsValid()) Wallet::Save();
}

void MarrowbyInstance::OnPauseChanged(bool paused) {
    if (paused) SaveWallet();
}

const InventoryItem* MarrowbyInstance::GetInventoryItemByID(std::string_view id) const {
    Debugger::AssertNotEmpty(id, "MarrowbyInstance.GetInventoryItemByID id");
    return FindById(scriptable.inventoryItems, id);
}

const ShopItem* MarrowbyInstance::GetShopItemByID(std::string_view id) const {
    Debugger::AssertNotEmpty(id, "MarrowbyInstance.GetShopItemByID id");
    return FindById(scriptable.shopItems, id);
}
