/*
 * Checks the wallet's item counts: how they are set up from a catalog and a stored list, changed
 * by gains and uses, reported to analytics, and saved again. Further tests follow the store links
 * and the shop item's action text. The wallet is shared by the whole process and is filled by
 * Initialize, which reads the catalog first and then lays the stored pairs over it. Catalog and
 * stored text therefore have to be in place before that call.
 */
#include "data/wallet/wallet.h"

#include <gmock/gmock.h>

#include "analytics/analytics_start_up.h"
#include "data/wallet/marrowby.h"
#include "data/wallet/marrowby_instance.h"
#include "device/base/journal.h"
#include "device/base/script.h"
#include "engine/io/prefs.h"
#include "engine/loop/application.h"
#include "platform/util/singleton.h"
#include "support/frames.h"
#include "support/recorded_events.h"

namespace {

void OpenWallet(std::string_view stored = {}) {
    // A catalog count of -1 means unlimited, and a missing count means 0. The hint has no price.
    test::PutResource("MarrowbyScriptable", R"({"inventoryItems": [
        {"id": "coin", "consumable": true, "unitPrice": 0.01234}, {"id": "hint", "consumable": true, "count": 3},
        {"id": "pass", "count": -1}]})");
    if (!stored.empty()) Prefs::SetString("wallet_inventory", stored);
    Singleton<MarrowbyInstance>::Instance().Initialize();
}

TEST(Wallet, ANewPlayerHasEveryItemOfTheShippedCatalogAtZero) {
    // Before Initialize there is nothing to save, and Save says so.
    EXPECT_FALSE(Wallet::Save());
    Singleton<MarrowbyInstance>::Instance().Initialize();
    // The stored form is one flat list in which ids and counts take turns.
    EXPECT_EQ(Wallet::ToJson(), R"(["coin", 0, "hint", 0, "wand", 0, "pinwheel", 0, "levelcontrol_normal", 0, )"
                                R"("levelcontrol_hard", 0, "levelcontrol_pro", 0])");
    EXPECT_FLOAT_EQ(Wallet::Get(ItemId::kCoin)->unitPrice, 0.01f);
}

TEST(Wallet, GainsAndUsesAreAnnouncedAndReported) {
    OpenWallet(R"(["coin", 150])");
    std::string story;
    AnalyticsStartUp::RegisterActionEvents();
    auto& events = test::RecordedEvents::Add(ANALYTICS_TYPE::SKELLAN);
    Wallet::itemChangedCallback.Subscribe(
        Owner::App(), [&](const InventoryItem& item, int change) { story += fmt::format("{}{:+} ", item.id, change); });

    Wallet::Gain("coin", 20, "clear");
    // Only 170 coins are left, yet using 200 succeeds: the count stops at 0, and the full 200 is
    // announced. The next use finds 0 and is refused.
    EXPECT_TRUE(Wallet::Use("coin", 200, "USE_HINT"));
    EXPECT_FALSE(Wallet::Use("coin", 1, "USE_HINT"));
    EXPECT_FALSE(Wallet::Use("nothing", 1, "USE_HINT"));
    EXPECT_TRUE(Wallet::Use("hint", 1, "USE_HINT"));
    EXPECT_EQ(story, "coin+20 coin-200 hint-1 ");
    // The value events carry count times unit price in hundredths, cut off: 20 * 0.01234 = 0.2468
    // gives 24, and 200 * 0.01234 = 2.468 gives 246. The unpriced hint has no such event.
    EXPECT_THAT(
        events.Take(),
        testing::ElementsAre("Marrowby_Earn(v1=coin,v2=20,v3=170,v4=initial,v5=clear,v6=0.0123)", "AEO_GETC(v1=24)",
                             "Marrowby_Use(v1=coin,v2=200,v3=0,v4=initial,v5=USE_HINT,v6=0.0123)", "AEO_USEC(v1=246)",
                             "Marrowby_Use(v1=hint,v2=1,v3=2,v4=initial,v5=USE_HINT,v6=0)"));
}

TEST(Wallet, FiniteCountsStayFiniteAndInfiniteOnesStayPut) {
    OpenWallet();
    // Gaining the infinite amount as a plain number must not make the coin unlimited. It stops at
    // 2147483646, one below the largest 32-bit int, and the second gain can't overflow it.
    Wallet::Gain("coin", kInfiniteCount, "gift");
    Wallet::Gain("coin", kInfiniteCount, "gift");
    EXPECT_EQ(Wallet::GetItemCount("coin"), 2147483646);
    // A negative use is refused, since it would add items. A negative gain does take items away,
    // but 3 - 10 stops at 0.
    EXPECT_FALSE(Wallet::Use("hint", -5, "gift"));
    EXPECT_EQ(Wallet::GetItemCount("hint"), 3);
    Wallet::Gain("hint", -10, "gift");
    EXPECT_EQ(Wallet::GetItemCount("hint"), 0);

    // In a shop reward -1 makes the item unlimited, unlike the negative gain above. Unlimited
    // items can be used without their count changing.
    Wallet::Gain(ShopItem{.rewards = {{"pass", 1}, {"hint", -1}}}, "shop");
    EXPECT_TRUE(Wallet::Use("pass", 5, "door") && Wallet::Use("hint", 5, "door"));
    EXPECT_EQ(Wallet::GetItemCount("pass"), kInfiniteCount);
    EXPECT_TRUE(Wallet::Get("hint")->IsInfinite());
}

TEST(Wallet, ADamagedStoreLoadsItsGoodPairs) {
    // The list is read in pairs, and a bad pair does not stop the ones after it. 2.5 is cut to 2,
    // 1e30 fits no count and leaves that 2 alone, and the hint keeps the 3 from the catalog.
    OpenWallet(R"(["ghost", 1, "hint", "many", 7, 7, "coin", 2.5, "coin", 1e30, "pass", 4, "hint"])");
    EXPECT_EQ(Wallet::ToJson(), R"(["coin", 2, "hint", 3, "pass", 4])");
    EXPECT_EQ(test::Logged("Wallet.Load ItemID Not Found : ghost"), 1);
    EXPECT_EQ(test::Logged("Wallet.Load has no count for"), 3);
}

TEST(Wallet, IsSavedWhenTheGamePauses) {
    ApplicationEventHelper::Initialize();
    OpenWallet();
    Prefs::SetInt("wallet_balance", 150);
    Wallet::MigrationFromBalanceToInventory("coin");
    // The second migration must not add the old balance again.
    Wallet::MigrationFromBalanceToInventory("coin");
    Wallet::Gain("é\"", 1, "gift");
    Application::ReportPause(true);
    // The unlimited pass is left out of the stored list. The id that is not in the catalog was
    // added by its gain and is stored with escapes.
    EXPECT_EQ(Prefs::GetString("wallet_inventory"), R"(["coin", 150, "hint", 3, "\u00e9\"", 1])");
}

TEST(Marrowby, OpensTheGamesPageAndASearchInItsStore) {
    Marrowby::OpenStore();
    Marrowby::SearchStore("");
    Marrowby::SearchStore("word&c=books");
    const auto links = device::Journal::Entries("system.openLink");
    // Three calls but two links, because a search for nothing opens nothing. In the search word &
    // and = are escaped, so it can't add parameters to the link.
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0].arguments.at(0), "market://details?id=com.kestrova.go.glyphwood");
    EXPECT_EQ(links[1].arguments.at(0), "market://search?c=apps&q=word%26c%3dbooks");
}

TEST(ShopItem, AnActionsProductIdNamesButtonTargetAndMessage) {
    ShopItem item{.type = ItemType::Action2Item, .productId = "watch@Ads.Show"};
    EXPECT_EQ(item.GetBuyButtonName() + " " + item.GetActionTarget() + " " + item.GetActionMethod(), "watch Ads Show");
    // Without an @ there is no action at all, and even the button name is empty.
    item.productId = "watch";
    EXPECT_EQ(item.GetBuyButtonName() + item.GetActionTarget() + item.GetActionMethod(), "");
}

TEST(Marrowby, TheApplePageComesFromTheSettings) {
    test::PutResource("vantorplatform.configuration", R"({"storeType": "AppleStore", "storekey": "42"})");
    test::PutResource("glyphwood.settings", R"({"appleStore": {"pageRoot": "https://store.example"}})");
    Marrowby::OpenStore();
    // The configuration names the Apple store, but no link is opened until the runtime reports
    // iOS.
    EXPECT_EQ(device::Journal::Count("system.openLink"), 0);

    device::Script::Always("system.runtime", "ios");
    Marrowby::OpenStore({}, /*reviewPage=*/true);
    EXPECT_EQ(device::Journal::Last("system.openLink").value().arguments.at(0),
              "https://store.example/app/id42?mt=8&action=write-review");
}

}  // namespace
