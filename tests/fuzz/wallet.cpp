// The stored wallet: any text loads, a loaded wallet stores and loads back as itself, and using an item never takes a
// finite count below zero or changes an infinite one.

#include "data/wallet/marrowby_instance.h"
#include "data/wallet/wallet_instance.h"
#include "fuzz/fuzz_target.h"

namespace {

const MarrowbyInstance& Catalog() {
    // Built once and never deleted, so all wallets of the process share it. The items differ in
    // their starting count and in being consumable or not.
    static const MarrowbyInstance* const catalog = [] {
        auto* context = new MarrowbyInstance;
        context->scriptable.inventoryItems = {{.id = "coin", .consumable = true, .unitPrice = 0.01f},
                                              {.id = "hint", .count = 3, .consumable = true},
                                              {.id = "wand"},
                                              {.id = "pass", .count = -1}};
        return context;
    }();
    return *catalog;
}

}  // namespace

std::vector<std::string> fuzz::Seeds() {
    WalletInstance wallet(Catalog());
    wallet.LoadFromJson(R"(["coin", 150, "hint", 3, "wand", "7", "pass", 2147483647])", true);
    // The second seed has a fraction, a negative count, an unknown id, a number in an id's place
    // and an id without a count. The third is an object instead of a list.
    return {wallet.ToJson(), R"(["hint", 2.5, "coin", -4, "nothing", 1, 7, 8, "wand"])", R"({"coin": 1})"};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WalletInstance wallet(Catalog());
    wallet.LoadFromJson(fuzz::Text(data, size), false);
    // The wallet's own text is the reference, not the input, which may hold entries that do not
    // survive loading.
    const std::string stored = wallet.ToJson();

    WalletInstance again(Catalog());
    again.LoadFromJson(stored, true);
    fuzz::Check(again.ToJson() == stored, "A stored wallet loads back as itself");

    // Walks a copy, because Use() changes the wallet. item therefore keeps the count from before
    // the use.
    for (const InventoryItem& item : std::deque(wallet.Inventory())) {
        const bool wasInfinite = item.IsInfinite();
        const bool isUsed = wallet.Use(item.id, 1, "fuzz");
        fuzz::Check(isUsed == (item.count != 0), "Only an empty item cannot be used");
        const InventoryItem* after = wallet.Get(item.id);
        fuzz::Check(after && after->IsInfinite() == wasInfinite, "Using an item keeps it finite or infinite");
        // A count of 3 becomes 2. A count of 0 is refused by Use() and stays 0, and the item must
        // still be found in the wallet.
        if (!wasInfinite) fuzz::Check(after->count == std::max(0, item.count - 1), "Using one takes one, down to zero");
    }
    return 0;
}
