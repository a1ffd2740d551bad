#pragma once

#include <string>

// Something that the publisher has granted to this account.
struct ItemInfo {
    // Adds it to the wallet, without saving.
    void Gain() const;
    std::string ToString() const;

    // Of the delivery: what a claim names.
    std::string _id;
    // "shop" or "inventory": the part of the catalog that `itemId` is from.
    std::string type;
    std::string itemId, itemName;
    int itemCount = 0;
};
