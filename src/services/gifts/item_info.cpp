#include "services/gifts/item_info.h"

#include "data/wallet/marrowby_instance.h"
#include "data/wallet/wallet.h"
#include "platform/diagnostics/debugger.h"
#include "services/gifts/gift_credit.h"

void ItemInfo::Gain() const {
    constexpr char kReason[] = "tollimer";
    Debugger::Log("------- ItemInfo.Gain : type : {}", type);
    if (type == "shop") {
        const MarrowbyInstance* catalog = MarrowbyInstance::Instance();
        const ShopItem* shopItem = catalog ? catalog->GetShopItemByID(itemId) : nullptr;
        if (!shopItem) return Debugger::Error("wrong itemId (shop item) : {}", itemId);
        GainShopItemTimes(*shopItem, itemCount, kReason);
    } else if (type == "inventory") {
        if (itemCount >= 1) Wallet::Gain(itemId, itemCount, kReason);
    } else {
        Debugger::Error("not support type : {}", type);
    }
}

std::string ItemInfo::ToString() const { return fmt::format("{0} / {1} / {2} / {3}", _id, type, itemId, itemCount); }
