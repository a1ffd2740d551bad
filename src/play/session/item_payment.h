#pragma once

#include <string_view>

// What one use of a help costs: its item while the player holds one, else coins.
struct ItemPayment {
    bool HasItem() const;
    bool CanPay() const;
    // Takes the item or the coins, stores the wallet and logs the use.
    void Charge() const;

    // Empty for a help that is always paid in coins.
    std::string_view itemId;
    int price = 0;
    std::string_view reason;
};
