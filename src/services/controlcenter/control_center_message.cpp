#include "services/controlcenter/control_center_message.h"

#include "data/wallet/marrowby_instance.h"
#include "data/wallet/wallet.h"
#include "engine/base/strings.h"
#include "engine/io/http.h"
#include "engine/io/prefs.h"
#include "platform/diagnostics/debugger.h"
#include "platform/native/native_interface.h"
#include "services/gifts/gift_credit.h"

namespace ControlCenter {
namespace {

// How the servers call any game's currency.
constexpr char kGameMoney[] = "gamemoney";
constexpr std::string_view kPackageSuffix = "_pkg";

// The reason of its gains, and the preference that marks it used. The prefix keeps a server away from other keys.
std::string TagOf(const Msg& msg) { return "ControlCenter_" + msg.idx; }

bool IsFromInventory(const Msg& msg) { return msg.source.empty() || msg.source == "inventory"; }
bool IsFromShop(const Msg& msg) { return msg.source == "shop"; }

void ReportUnsupportedSource(const Msg& msg) {
    Debugger::Error("ControlCenter.UseMessage _ UnSupported source : {}", msg.source);
}

std::optional<int> AmountOf(const Msg& msg, std::string_view step) {
    const auto amount = msg.amount.empty() ? 0 : Strings::ToInt(msg.amount);
    if (amount)
        Debugger::Assert(*amount > 0, fmt::format("ControlCenter.{} amount is Zero", step));
    else
        Debugger::Error("ControlCenter.{} {} is not an integer", step, msg.amount);
    return amount;
}

const MarrowbyInstance& Catalog() { return *MarrowbyInstance::Instance(); }

const InventoryItem* FindInventoryItem(const std::string& id) {
    const InventoryItem* item = Catalog().GetInventoryItemByID(id);
    if (!item && id == kGameMoney) item = Catalog().GetInventoryItemByID(ItemId::kCoin);
    Debugger::Assert(item, "ControlCenter.Showmessage inventory item not found " + id);
    return item;
}

const ShopItem* FindShopItem(const std::string& id) {
    const ShopItem* item = Catalog().GetShopItemByID(id);
    Debugger::Assert(item, "ControlCenter.Showmessage shop item not found " + id);
    return item;
}

// Nothing for an item that the catalog lacks.
std::optional<std::string> ItemLabel(const Msg& msg) {
    const auto labelOf = [](const auto* item) -> std::optional<std::string> {
        if (!item) return std::nullopt;
        return item->name.empty() ? item->id : item->name;
    };
    if (msg.item == kGameMoney) return "coin";
    if (IsFromInventory(msg)) return labelOf(FindInventoryItem(msg.item));
    if (IsFromShop(msg)) return labelOf(FindShopItem(msg.item));
    ReportUnsupportedSource(msg);
    return "";
}

// An inventory item "X_pkg" stands for the rewards of the shop item "X".
bool HandlePackageItem(const InventoryItem& item, int count, const Msg& msg) {
    if (!item.id.ends_with(kPackageSuffix)) return false;
    const std::string shopId = item.id.substr(0, item.id.size() - kPackageSuffix.size());
    Debugger::Log("shopItem: {}", shopId);
    const ShopItem* shopItem = Catalog().GetShopItemByID(shopId);
    if (shopItem) GainShopItemTimes(*shopItem, count, TagOf(msg));
    return shopItem;
}

void GainInventoryItem(const Msg& msg, int count) {
    const InventoryItem* item = FindInventoryItem(msg.item);
    if (!item) return;
    if (!HandlePackageItem(*item, count, msg)) Wallet::Gain(item->id, count, TagOf(msg));
    CompleteGift();
}

void GainShopItem(const Msg& msg, int count) {
    const ShopItem* item = FindShopItem(msg.item);
    if (!item) return;
    GainShopItemTimes(*item, count, TagOf(msg));
    CompleteGift();
}

void Credit(const Msg& msg, int count) {
    if (IsFromInventory(msg)) return GainInventoryItem(msg, count);
    if (!IsFromShop(msg)) return ReportUnsupportedSource(msg);
    // The alert has promised coins.
    if (msg.item == kGameMoney && !Catalog().GetShopItemByID(msg.item)) return GainInventoryItem(msg, count);
    GainShopItem(msg, count);
}

bool CanHandle(const Msg& msg, std::string_view emptyText) {
    return Debugger::Assert(!msg.IsEmpty(), emptyText) && Debugger::AssertNotEmpty(msg.idx, "ControlCenter.Msg idx") &&
           Debugger::Assert(msg.item.empty() || MarrowbyInstance::Instance(), "ControlCenter: the wallet is not open");
}

}  // namespace

// Earlier versions marked a message under its bare id.
bool Msg::IsUsed() const { return Prefs::HasKey(TagOf(*this)) || Prefs::HasKey(idx); }

std::string Msg::ToString() const {
    return fmt::format("{}_{} : {} ({}:{} {}EA)", idx, title, desc, source, item, amount);
}

void ShowAlert(const Msg& msg) {
    if (!CanHandle(msg, "ControlCenter.ShowMessage item and desc is null")) return;
    Debugger::Log("ControlCenter.ShowMessage - {}", msg.idx);

    std::string body = Http::UnescapeQuery(msg.desc);
    if (!msg.item.empty()) {
        const auto amount = AmountOf(msg, "ShowMessage");
        const auto label = amount ? ItemLabel(msg) : std::nullopt;
        if (!label) return;
        body += fmt::format("{}{} x {}", body.empty() ? "" : "\n", *label, *amount);
    }
    NativeInterface::ShowAlert(Http::UnescapeQuery(msg.title), body, "OK", [msg](bool isPressed) {
        if (isPressed) UseMessage(msg);
    });
}

void UseMessage(const Msg& msg) {
    Debugger::Log("ControlCenter::UseMessage - {}", msg.ToString());
    if (!CanHandle(msg, "ControlCenter.UseMessage item or desc is null")) return;
    std::optional<int> amount;
    if (!msg.item.empty()) amount = AmountOf(msg, "UseMessage");
    if (amount && *amount < 1) return;

    // The mark and the gift reach the store in one save, whatever the listeners of the wallet save meanwhile.
    const Prefs::Batch oneSave;
    Prefs::SetInt(TagOf(msg), 1);
    if (amount) Credit(msg, *amount);
}

}  // namespace ControlCenter
