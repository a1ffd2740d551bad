/*
 * Checks that coins are paid into the wallet at once, exactly once and together with their mark in
 * the saved file, while the counter on the screen follows more slowly. The fixture sets up a
 * store, a stage and a counter widget; the tests start rewards, let frames pass and compare the
 * balance, the number shown and the flying coins still in use. Several tests cut the flight short,
 * by killing it, destroying the stage or replacing the engine, and expect the balance to be
 * unaffected.
 */
#include <gtest/gtest.h>

#include "analytics/actions/action_event_manager.h"
#include "analytics/actions/game_action_events.h"
#include "data/wallet/marrowby_instance.h"
#include "data/wallet/wallet.h"
#include "engine/base/strings.h"
#include "engine/io/prefs_file.h"
#include "engine/loop/application.h"
#include "modules/pool/pool.h"
#include "support/frames.h"
#include "support/test_engine.h"
#include "ui/coins/coin_reward.h"
#include "ui/coins/reward_progress_bar.h"

using namespace test;

namespace {

// The members are built before the constructor's body runs, so the stage and the counter exist by
// then. The store is initialized before the widget's Init.
struct Coins : testing::Test {
    Coins() {
        store.Initialize();
        RegisterCoinTemplates();
        widget->Init();
    }

    static int Balance() { return Wallet::GetItemCount("coin"); }
    static size_t Flying() { return KSPool::GetUsingItems("FlyingCoinEffect").size(); }

    MarrowbyInstance store;
    SceneObject& stage = Stage();
    Handle<CoinCounter> widget = AddCoinCounter(stage, {3, 8});
};

TEST_F(Coins, CounterClosesATenthOfTheGapAFrameAndLandsExactly) {
    Counter& counter = *widget->counter;
    counter.Set(1000, true);
    // From 0 towards 1000: a tenth of 1000 gives 100, a tenth of the remaining 900 makes it 190,
    // and a tenth of 810 makes it 271.
    for (const char* shown : {"100", "190", "271"}) {
        RunFrames();
        EXPECT_EQ(counter.fontText->Text(), shown);
    }
    RunFor(0.5f);
    // A tenth of a gap of 5 is only half a unit, yet one frame has to show in the value.
    counter.Add(-5);
    RunFrames();
    EXPECT_EQ(counter.Value(), 999);
}

TEST_F(Coins, WalletHoldsTheRewardAtOnceAndTheCounterCountsUpAsTheCoinsLand) {
    bool isDone = false;
    widget->GainWithAnimation({0, 0, 0}, 27, 5, "gift", [&] { isDone = true; });
    EXPECT_EQ(Flying(), 5u);
    EXPECT_EQ(Balance(), 27);
    EXPECT_EQ(widget->counter->CurrentCount(), 0);
    RunFor(1.35f);
    // Of the 27, 20 have landed and 7 are still in the air. The refresh below must therefore show
    // 27 - 7 = 20 and not the full balance.
    EXPECT_EQ(widget->counter->CurrentCount(), 20);
    // A change made elsewhere meanwhile leaves the coins in the air out of the number.
    widget->UpdateCounter(false);
    EXPECT_EQ(widget->counter->Value(), 20);
    RunFor(1);
    EXPECT_EQ(widget->counter->Value(), 27);
    EXPECT_EQ(Balance(), 27);
    EXPECT_TRUE(isDone);
    EXPECT_EQ(Flying(), 0u);
}

TEST_F(Coins, RewardIsCreditedOnceWhateverBecomesOfItsFlight) {
    Scope owner;
    // Each fate strikes the flight 1.15 seconds after its start. Switching the stage off has to
    // come last, as nothing switches it on again.
    const std::function<void(Sequence)> fates[] = {
        [](Sequence it) { it.Kill(); },
        [](Sequence it) { it.Complete(); },
        [](Sequence it) { it.Complete(Callbacks::Run); },
        [&](Sequence) { owner.Renew(); },
        [](Sequence) { Application::ReportPause(true), Application::ReportPause(false); },
        [&](Sequence) { stage.SetActive(false); },
    };
    int expected = 0;
    for (const auto& fate : fates) {
        const Sequence ceremony = Sequence(owner).Append(FlyReward(widget, {.coins = 15, .isDoubled = true}));
        RunFor(1.15f);
        fate(ceremony);
        RunFor(2);
        // The 15 coins are doubled to 30. The macro evaluates its arguments once, so expected
        // grows once a round and the two checks after it use the new sum.
        EXPECT_EQ(Balance(), expected += 30);
        EXPECT_EQ(widget->counter->Value(), expected);
        EXPECT_EQ(Flying(), 0u) << expected;
    }

    FlyReward(widget, {.coins = 10});
    stage.Destroy();
    RunFor(2);
    // The widget's handle now points to a destroyed object, and the reward must be paid all the
    // same. Both rewards of 10 add up to the 20 expected.
    FlyReward(widget, {.coins = 10});
    RunFrames();
    EXPECT_EQ(Balance(), expected + 20);
}

TEST_F(Coins, RewardReachesTheStoreInOneSaveWithItsMarkWhateverSavesMeanwhile) {
    // The count of the coins' worth that the wallet keeps for analytics saves the store with every gain of coins.
    for (auto& event : MakeGameActionEvents()) ActionEventManager::SetActionEvent(std::move(event));
    std::vector<engine::PrefsFile::Values> commits;
    ActionEventManager::GetActionEvent(AEO_Events::GAIN_COIN_PRICE)
        ->OnChangeValue.Subscribe(stage, [&](const std::string&, int) {
            // Reads the file back in the middle of the payment, to catch a save that holds the
            // coins without the mark or the mark without the coins.
            commits.push_back(engine::PrefsFile(Application::DataFolder()).Load());
        });
    Prefs::SetInt("TAKEN", 1);
    FlyReward(widget, {.coins = 15, .isDoubled = true});
    // The state once FlyReward has returned. It also ensures that the list is not empty when
    // back() is asked for.
    commits.push_back(engine::PrefsFile(Application::DataFolder()).Load());

    for (const auto& stored : commits) {
        const auto wallet = stored.find("wallet_inventory");
        const bool isPaid =
            wallet != stored.end() && Strings::Contains(std::get<std::string>(wallet->second), R"("coin", 30,)");
        EXPECT_EQ(stored.contains("TAKEN"), isPaid);
    }
    EXPECT_TRUE(commits.back().contains("TAKEN"));
}

TEST_F(Coins, FlyingRewardIsSavedWhenTheGameQuits) {
    FlyReward(widget, {.coins = 25});
    RunFrames(10);
    // Shuts the old engine down, with its last save, and starts another on the same data folder.
    // The stage and the widget are gone after that, so only the store is used.
    MakeEngine();
    store.Initialize();
    EXPECT_EQ(Balance(), 25);
}

TEST_F(Coins, BarPaysEachBonusThatItReachesOnce) {
    auto& bar = AddProgressBar<RewardProgressBar>(stage, {});
    bar.bonusPoints = {2, 4, 6, 9};
    bar.bonusItemAmount = {10, 3, 35, 50};
    bar.itemGainAniUnit = 10;
    for (int i = 0; i < bar.BonusCount(); ++i) bar.bonusPointObjects.emplace_back(stage.AddChild("marker"));
    bar.bonusItemObjects = bar.bonusPointObjects;
    std::vector<int> reports;
    bar.itemGainLogStr = "BONUS";
    bar.OnGainItem.Subscribe(bar, [&](int amount, const std::string& logStr) {
        EXPECT_EQ(logStr, "BONUS");
        // Packs two facts into one number: 3035 is a gain of 35 reported while the balance was 3.
        reports.push_back(amount + 1000 * Balance());
    });

    std::vector<bool> done{true, false, false, false};
    // At 7 points the bonuses at 4 and 6 are due, 3 + 35 = 38 coins. The one at 2 is marked as
    // taken already, and the one at 9 is not reached. Init updates the marks in the caller's
    // vector.
    bar.Init(7, 10, done, widget);
    EXPECT_EQ(done, (std::vector{true, true, true, false}));
    EXPECT_FALSE(bar.bonusPointObjects[0]->IsActive());
    bar.AnimateGainBonus();
    // Each is reported just before the wallet takes it.
    EXPECT_EQ(reports, (std::vector{3, 3035}));
    EXPECT_EQ(Balance(), 38);
    EXPECT_EQ(widget->counter->CurrentCount(), 0);
    RunFor(3);
    EXPECT_EQ(widget->counter->Value(), 38);
    EXPECT_EQ(bar.progressLabel->Text(), "7 / 10");
}

}  // namespace
