#include "services/gifts/gift_credit.h"

#include <algorithm>

#include "data/wallet/wallet.h"

void CompleteGift() {
    Wallet::Save();
    giftCredited.Raise();
}

void GainShopItemTimes(ShopItem shopItem, int times, std::string_view where) {
    if (times < 1) return;
    for (ShopItem::Package& reward : shopItem.rewards)
        if (!reward.IsInfinite()) reward.count = std::min<int64_t>(int64_t{reward.count} * times, kInfiniteCount - 1);
    Wallet::Gain(shopItem, where);
}
