/*
 * Checks that the hidden-words ceremony pays its reward once, however its coin flight is
 * disturbed. BookScreen stages the ceremony beside a coin counter and counts the two callbacks,
 * one for the claim and one for the closing. BookCeremony goes on from there: it waits for the
 * button, taps it and checks that the reward is in the wallet at once. Its tests start half a
 * second later, while the coins still fly, disturb them in one way and end in ExpectPaidOnce.
 */
#include <gtest/gtest.h>

#include "data/sample_levels.h"
#include "data/wallet/marrowby_instance.h"
#include "data/wallet/wallet.h"
#include "engine/loop/application.h"
#include "platform/util/singleton.h"
#include "screens/ceremonies/ceremony_view.h"
#include "ui/templates.h"

namespace {

class BookScreen : public testing::Test {
protected:
    void SetUp() override {
        Install();
        RegisterUiTemplates();
        Singleton<MarrowbyInstance>::Instance().Initialize();
        // Later checks add 100 and 5 to these balances, so they hold whatever the store starts
        // with.
        coins = Wallet::GetItemCount(ItemId::kCoin);
        hints = Wallet::GetItemCount(ItemId::kHint);

        screen = test::Stage();
        CoinCounter& counter = AddCoinCounter(*screen, {4, 9});
        counter.Init();
        ceremony = AddHiddenWordsCollectAnimation(*screen, counter);
        ceremony->Play([this] { ++claims; }, [this] { ++closings; });
    }

    Handle<SceneObject> screen;
    Handle<HiddenWordsCollectAnimation> ceremony;
    int coins = 0, hints = 0, claims = 0, closings = 0;
};

// The button comes two seconds after the book, and swells a little past its size as it fades in.
TEST_F(BookScreen, TheClaimButtonPopsIn) {
    // Half a second into the button's entrance, opacity and scale are both past their end value of
    // 1. A second later the opacity has to be back at exactly 1.
    test::RunFor(2.5f);
    EXPECT_GT(ceremony->claimButton->Opacity(), 1);
    EXPECT_GT(ceremony->claimButton->LocalScale().x, 1);
    test::RunFor(1);
    EXPECT_FLOAT_EQ(ceremony->claimButton->Opacity(), 1);
}

class BookCeremony : public BookScreen {
protected:
    void SetUp() override {
        BookScreen::SetUp();
        test::RunFor(3.2f);
        // Subscribed just before the tap, so that `paid` lists the claim's changes and nothing
        // earlier. The checks after the tap run without a frame in between: a payment put off
        // until the coins land would fail them.
        Wallet::itemChangedCallback.Subscribe(*screen,
                                              [&](const InventoryItem& item, int) { paid.push_back(item.id); });
        test::Tap(*ceremony->claimButton);
        // The book's mark and its whole reward go into the store together, before a coin has landed: the coins, then
        // the hints.
        EXPECT_EQ(paid, (std::vector<std::string>{ItemId::kCoin, ItemId::kHint}));
        EXPECT_EQ(claims, 1);
        EXPECT_EQ(Wallet::GetItemCount(ItemId::kCoin), coins + 100);
        EXPECT_EQ(Wallet::GetItemCount(ItemId::kHint), hints + 5);
        test::RunFor(0.5f);
    }

    std::vector<std::string> paid;

    // Repeats the sums checked at the tap after four more seconds. A second payment on landing
    // would show as 200 coins or 10 hints, a repeated callback as a count of 2.
    void ExpectPaidOnce() {
        test::RunFor(4);
        EXPECT_EQ(Wallet::GetItemCount(ItemId::kCoin), coins + 100);
        EXPECT_EQ(Wallet::GetItemCount(ItemId::kHint), hints + 5);
        EXPECT_EQ(claims, 1);
        EXPECT_EQ(closings, 1);
        EXPECT_FALSE(ceremony->IsActiveSelf());
    }
};

TEST_F(BookCeremony, ASecondTapPaysNothingMore) {
    test::Tap(*ceremony->claimButton);
    ExpectPaidOnce();
}

TEST_F(BookCeremony, LeavingWhileTheCoinsFlyLosesNothing) {
    screen->SetActive(false);
    // The closing is due within SetActive itself, as no time runs before this check.
    // ExpectPaidOnce then makes sure that the end of the flight does not report it again.
    EXPECT_EQ(closings, 1);
    ExpectPaidOnce();
}

TEST_F(BookCeremony, NorDoesAPause) {
    Application::ReportPause(true);
    EXPECT_EQ(closings, 1);
    // Resumed before time runs on, so that a flight picked up again would show as a second closing
    // or payment.
    Application::ReportPause(false);
    ExpectPaidOnce();
}

}  // namespace
