#pragma once

#include <limits>
#include <string>
#include <vector>

// The ids of the catalog's items.
namespace ItemId {

inline constexpr char kCoin[] = "coin";
inline constexpr char kHint[] = "hint";
inline constexpr char kWand[] = "wand";
inline constexpr char kPinwheel[] = "pinwheel";
inline constexpr char kSkipNormalLevels[] = "levelcontrol_normal";
inline constexpr char kSkipHardLevels[] = "levelcontrol_hard";
inline constexpr char kSkipProLevels[] = "levelcontrol_pro";

}  // namespace ItemId

constexpr int kInfiniteCount = std::numeric_limits<int>::max();
constexpr bool IsInfiniteCount(int count) { return count < 0 || count == kInfiniteCount; }

// An entry of the catalog or of the wallet.
struct InventoryItem {
    // Gains and uses leave an infinite count as it is.
    bool IsInfinite() const { return IsInfiniteCount(count); }

    std::string id;
    std::string name;
    // In the catalog, the count that a new player starts with.
    int count = 0;
    // Only consumable items start in a new wallet.
    bool consumable = false;
    bool hidden = true;
    float unitPrice = 0;
};

enum class ItemType { Cash2Item, Action2Item };
enum class ProductType { Consumable, NonConsumable, Subscription };

// A bundle of items, had for money or for an action.
struct ShopItem {
    struct Package {
        bool IsInfinite() const { return IsInfiniteCount(count); }
        // The wallet's entry, or null.
        const InventoryItem* GetItem() const;

        std::string itemId;
        int count = 0;
    };

    bool IsCashPrice() const { return type == ItemType::Cash2Item; }
    bool IsTangibleItem() const { return IsCashPrice(); }
    bool IsActionPrice() const { return type == ItemType::Action2Item; }
    int GetPriceType() const { return IsCashPrice() ? 0 : 1; }
    bool IsConsumable() const { return productType == ProductType::Consumable; }
    const std::string& GetPrice() const { return price; }
    // Judged by the first reward.
    bool IsInfinite() const;

    // The parts of an action's product id, "button@target.message"; "buy" for what costs money.
    std::string GetBuyButtonName() const;
    std::string GetActionTarget() const;
    std::string GetActionMethod() const;

    std::string id;
    ItemType type = ItemType::Cash2Item;
    // A sprite's name.
    std::string icon;
    ProductType productType = ProductType::Consumable;
    std::string name, description;
    bool enabled = true;
    std::vector<Package> rewards;
    std::string price, serverPrice, productId, parentId;
};

struct Price {
    std::string name, priceID;
};
