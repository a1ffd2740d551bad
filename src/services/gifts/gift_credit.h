#pragma once

#include <string_view>

#include "engine/base/event.h"

struct ShopItem;

// A gift from a server is in the wallet. It may come on any screen, and no coins fly for it.
inline Event<> giftCredited;

// Saves the wallet and raises that.
void CompleteGift();

// Adds a shop item's rewards to the wallet that many times over, each in one gain that stops at the largest count.
// Nothing for less than once. Does not save.
void GainShopItemTimes(ShopItem shopItem, int times, std::string_view where);
