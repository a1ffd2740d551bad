// The popups over an empty screen, for what depends on videos, chance or the tutorials.

#include <gtest/gtest.h>

#include <set>

#include "data/levels/data_container.h"
#include "data/overlay_queue.h"
#include "data/wallet/marrowby_instance.h"
#include "data/wallet/wallet.h"
#include "engine/audio/voice.h"
#include "engine/base/random.h"
#include "modules/sound/clips.h"
#include "play/session/popup_params.h"
#include "screens/daily/daily_spinner_popup_handler.h"
#include "screens/daily/spinner_rules.h"
#include "screens/popups/book/extra_words_popup_handler.h"
#include "screens/popups/book/hidden_bonus_overlay_handler.h"
#include "screens/popups/book/hidden_words_popup_handler.h"
#include "screens/popups/coins/store_popup_handler.h"
#include "screens/popups/coins/unlock_package_popup_handler.h"
#include "screens/popups/notices/yes_or_no_popup_handler.h"
#include "screens/popups/options/options_popup.h"
#include "screens/popups/popup_views.h"
#include "support/ads.h"
#include "support/frames.h"
#include "support/recorded_events.h"
#include "ui/director/scene.h"
#include "ui/director/scene_member.h"
#include "ui/templates.h"

using namespace test;

namespace {

struct PlainScreen final : ScreenHandler {};

// The smallest data that the popups need: a locked hard package to buy or try, and a pro package
// whose single level can hold extra words.
std::unique_ptr<Data::Root> SmallGame() {
    auto root = std::make_unique<Data::Root>();
    Data::Package& hard = root->hardPackages.emplace_back();
    hard.key = "night";
    hard.reward = 50;
    hard.record().isLocked = true;
    root->proPackages.emplace_back().levels.emplace_back().key = "pro";
    return root;
}

struct Popups : testing::Test {
    Popups() {
        Root::SetStaticInstance(SmallGame());
        store.Initialize();
        // Videos end well unless a test scripts another result, as the free try does.
        device::Script::Always("ads.show", "complete");
        StartAds(AdManagerMode::Video);

        // Run in the order written: the templates come first, because the popups are built from
        // them.
        for (const auto build : {RegisterUiTemplates, RegisterBookTemplates, RegisterSpinnerTemplates, BuildStorePopup,
                                 BuildGainRewardCoinPopup, BuildUnlockPackagePopup, BuildConnectionErrorPopup,
                                 BuildYesOrNoPopup, BuildHiddenWordsPopup, BuildExtraWordsPopup, BuildDailySpinnerPopup,
                                 BuildHiddenBonusOverlay, BuildPausePopup, BuildSettingPopup})
            build();
        AddScreen<PlainScreen>("Ground");
        Scene::ChangeTo("Ground");
        RunFor(2);
    }

    template <class Handler>
    Handler& Open(const std::string& name, Param param = {}) {
        // A marker for "no answer yet". It stays until the popup reports a result, so a test can
        // tell an open popup, or an ignored click, from a real answer.
        outcome = "open";
        Scene::ShowPopup(name, std::move(param), [this](const Param& given) { outcome = given; });
        RunFor(1);
        return Top<Handler>();
    }
    // Handler must be the type on the current popup, or a base of it; the result is dereferenced
    // without a check.
    template <class Handler>
    static Handler& Top() {
        return *Scene::CurrentPopup()->Get<Handler>();
    }

    static int Coins() { return Wallet::GetItemCount(ItemId::kCoin); }
    static void Give(int coins) { Wallet::Gain(ItemId::kCoin, coins, "test"); }
    static const Data::PackageRecord& HardPackage() { return Root::Data().hardPackages[0].record(); }

    MarrowbyInstance store;
    Param outcome;
};

}  // namespace

TEST_F(Popups, TheStorePaysAPoorPlayerOnceForAVideoAndThenOffersNothing) {
    // Given before the recorder is added, so that this gain is not among the events counted below.
    Give(24);
    auto& events = test::RecordedEvents::Add();
    auto& shop = Open<StorePopupHandler>("StorePopup");
    ASSERT_TRUE(shop.rewardVideoItem->IsActive());
    shop.OnClickRewardVideo();
    RunFor(1.5f);
    ASSERT_TRUE(Scene::IsPopupOpen("GainRewardCoinPopup"));
    // Paid and logged as the video ends; the counters show the coins once they have flown.
    EXPECT_EQ(Coins(), 49);
    EXPECT_EQ(events.Take("Economy(v1=REWARD_STORE").size(), 1u);
    auto& reward = Top<GainRewardCoinPopupHandler>();
    EXPECT_EQ(reward.coinCounter->counter->Value(), 24);
    EXPECT_EQ(shop.coinCounter->counter->Value(), 24);
    // Leaving and claiming in the same frame are two ways to the same end. Together they must not
    // pay again, which would give 74.
    reward.OnEscape();
    reward.OnClickClaim();
    RunFor(5);

    EXPECT_EQ(Coins(), 49);
    // Take removes what it returns. The video's own entry went with the first call, so anything
    // found here would be a second payment logged at the claim.
    EXPECT_TRUE(events.Take("Economy").empty());
    EXPECT_EQ(reward.coinCounter->counter->Value(), 49);
    EXPECT_EQ(shop.coinCounter->counter->Value(), 49);
    EXPECT_EQ(Scene::CurrentPopup(), &shop.Object());
    EXPECT_FALSE(shop.rewardVideoItem->IsActive());
    EXPECT_TRUE(shop.emptyNotice->IsActive());
}

TEST_F(Popups, UnlockingTakesThePriceOrLeadsToTheStore) {
    // One coin short of the price of 500. The click leads to the store and leaves the package
    // locked. The single coin given later makes the price exact, and the balance ends at 0.
    Give(499);
    auto& unlock = Open<UnlockPackagePopupHandler>("UnlockPackagePopup", UnlockPackageParam{0, "Night Sky"});
    unlock.OnClickUnlock();
    RunFor(1);
    ASSERT_TRUE(Scene::IsPopupOpen("StorePopup"));
    EXPECT_TRUE(HardPackage().isLocked);

    Give(1);
    Top<StorePopupHandler>().OnEscape();
    RunFor(1);
    // The unlock popup has waited beneath the store, so the same handler can be asked again once
    // the store has closed.
    unlock.OnClickUnlock();
    RunFor(1);
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(HardPackage().isLocked);
    EXPECT_TRUE(outcome.IsText("unlock"));
}

TEST_F(Popups, OnlyAFinishedVideoGrantsTheFreeTry) {
    auto& unlock = Open<UnlockPackagePopupHandler>("UnlockPackagePopup", UnlockPackageParam{0, "Night Sky"});
    device::Script::Always("ads.show", "fail");
    unlock.OnClickFreeTrial();
    RunFor(2);
    ASSERT_TRUE(Scene::IsPopupOpen("ConnectionErrorPopup"));
    EXPECT_FALSE(HardPackage().isAllowFreeTrial);

    // The error popup has to go first, so that the unlock popup is on top again for the second
    // try. GamePopup is enough here, as nothing but OnEscape is needed.
    Top<GamePopup>().OnEscape();
    RunFor(1);
    device::Script::Always("ads.show", "complete");
    unlock.OnClickFreeTrial();
    RunFor(1);
    EXPECT_TRUE(HardPackage().isAllowFreeTrial);
    // A free try is a permission beside the lock and does not lift it.
    EXPECT_TRUE(HardPackage().isLocked);
    EXPECT_TRUE(outcome.IsText("freeTrial"));
}

TEST_F(Popups, EachQuestionHasItsOwnAnswers) {
    using enum YesOrNoPopupHandler::TYPE;
    // The same click means different things: No answers "no" to HAVINGFUN but "close" to FEEDBACK
    // and RATEUS. Type 9 lies outside the named ones, so its click reports nothing and the outcome
    // keeps Open's marker. It comes last, as no later case then needs its popup gone.
    const struct {
        YesOrNoPopupHandler::TYPE type;
        bool saysYes;
        const char* expected;
    } cases[] = {{HAVINGFUN, true, "yes"},
                 {HAVINGFUN, false, "no"},
                 {QUIT, true, "close"},
                 {FEEDBACK, true, "yes"},
                 {FEEDBACK, false, "close"},
                 {RATEUS, false, "close"},
                 {YesOrNoPopupHandler::TYPE(9), true, "open"}};
    for (const auto& c : cases) {
        auto& question = Open<YesOrNoPopupHandler>("YesOrNoPopup", c.type);
        c.saysYes ? question.OnClickYes() : question.OnClickNo();
        RunFor(1);
        EXPECT_TRUE(outcome.IsText(c.expected)) << int(c.type) << c.saysYes;
    }
}

TEST_F(Popups, ThePauseAndTheSettingsBothCloseWithTheLevels) {
    for (const char* name : {"PausePopup", "SettingPopup"}) {
        Open<OptionsPopup>(name);
        const SceneObject* levels = Scene::CurrentPopup()->FindDescendant("Levels");
        ASSERT_TRUE(levels) << name;
        // A tap on the button itself, found by name, so the test also covers the wiring from
        // button to outcome.
        Tap(*levels);
        RunFor(1);
        EXPECT_TRUE(outcome.IsText(PauseOutcome::kLevel)) << name;
    }
}

TEST_F(Popups, TheBooksPagesTurnAfterASlowDragOfAFifthOfTheView) {
    auto& book = Open<HiddenWordsPopupHandler>("HiddenWordsPopup", BookPage::kGauge);
    // Each drag starts from the page where the last one ended. A drag of -1.5 falls short and
    // springs back to page 0, -4 turns to page 1, 1.5 is again too little, and 4 returns to page
    // 0. The slow pace leaves the distance to decide.
    const struct {
        float distance;
        int page;
    } drags[] = {{-1.5f, 0}, {-4, 1}, {1.5f, 1}, {4, 0}};
    for (const auto& drag : drags) {
        Drag({0, 0}, {drag.distance, 0}, 60);
        RunFor(1);
        EXPECT_EQ(book.scrollPage->PageIndex(), drag.page) << drag.distance;
    }
}

TEST_F(Popups, ClosingTheTutorialsBookClaimsFirst) {
    // A gauge of one word that is already full, as in the tutorial. The claim restores the usual
    // maximum of 6 and empties the count.
    HiddenWordGauge::MAX_GAUGE = GetSaveData().findHiddenWordsCount = 1;
    Open<HiddenWordsPopupHandler>("HiddenWordsPopup", BookPage::kGauge).OnEscape();
    RunFor(1);
    // A second after the back key the book has not closed yet, because the claim runs first; the
    // close comes within the two seconds that follow.
    EXPECT_TRUE(outcome.IsText("open"));
    RunFor(2);
    EXPECT_TRUE(outcome.IsText("close"));
    EXPECT_EQ(Coins(), 30);
    EXPECT_EQ(HiddenWordGauge::MAX_GAUGE, 6);
    EXPECT_EQ(GetSaveData().findHiddenWordsCount, 0);
}

TEST_F(Popups, TheGaugePaysItsCoinsTenByTenAtTheClaim) {
    // Six words fill the normal gauge.
    GetSaveData().findHiddenWordsCount = 6;
    auto& book = Open<HiddenWordsPopupHandler>("HiddenWordsPopup", BookPage::kGauge);
    std::vector<int> gains;
    Wallet::itemChangedCallback.Subscribe(book, [&](const InventoryItem&, int change) { gains.push_back(change); });
    book.OnClickClaim();
    // No frame has run since the click: the 30 coins are in the wallet as three gains, while the
    // counter has not moved. The flight that follows moves the counter alone, so the gains stay at
    // three.
    EXPECT_EQ(gains, (std::vector{10, 10, 10}));
    EXPECT_EQ(book.coinCounter->counter->CurrentCount(), 0);
    RunFor(3);
    EXPECT_EQ(book.coinCounter->counter->Value(), 30);
    EXPECT_EQ(gains.size(), 3u);
}

TEST_F(Popups, TheBooksDelayedCloseLeavesALaterPopupAlone) {
    HiddenWordGauge::MAX_GAUGE = GetSaveData().findHiddenWordsCount = 1;
    auto& book = Open<HiddenWordsPopupHandler>("HiddenWordsPopup", BookPage::kGauge);
    // Two closes in a row may claim once, for 30 coins rather than 60. The close they leave
    // pending must then hit the book and not whichever popup is on top by that time.
    book.OnClickClose();
    book.OnClickClose();
    RunFor(0.5f);
    Open<StorePopupHandler>("StorePopup");
    // With the second spent in Open, this runs past the moment at which the book's delayed close
    // falls due.
    RunFor(3);
    EXPECT_TRUE(Scene::IsPopupOpen("StorePopup"));
    EXPECT_EQ(Coins(), 30);
}

TEST_F(Popups, AnEarlierBookKeepsItsTabWhileItOwesCoins) {
    // The words may repeat, as the labels checked here show just their number. Three books are
    // full, and the fourth, begun with one word, is the current one.
    const std::vector<std::string> full(100, "WORD");
    GetSaveData().hiddenWordsBook = {full, full, full, {"WORD"}};
    // Book 1 is marked as fully paid, so the first tab has to skip it and start at Book 2.
    for (size_t milestone = 0; milestone < BookRules::bonusCoins.size(); ++milestone)
        BookRules::MarkPaid(GetSaveData(), 0, milestone);

    int taps = 0;
    Scope hearing;
    Voice::started.Subscribe(hearing, [&](const SoundClip& clip) { taps += clip.Name() == Clips::kButtonTap; });

    // The first tab shows the earliest book with coins still owed. Book 2 pays 140 during the
    // first opening and Book 3 another 140 during the second, which makes 280. At the third
    // nothing is owed, and the tab stays on the book just before the current one.
    const std::pair<const char*, int> openings[] = {{"Book 2", 140}, {"Book 3", 280}, {"Book 3", 280}};
    for (const auto& [earlierBook, coins] : openings) {
        auto& popup = Open<HiddenWordsPopupHandler>("HiddenWordsPopup", BookPage::kBook);
        EXPECT_EQ(popup.tabCaptions[0][0]->Text(), earlierBook);
        EXPECT_EQ(popup.tabCaptions[1][0]->Text(), "Book 4");
        // Cleared after the opening, so that just the three tab clicks below are counted.
        taps = 0;
        popup.OnClickTabButtons(*popup.tabButtons[0]);
        EXPECT_EQ(popup.totalWordCountLabel->Text(), "100/100");
        popup.OnClickTabButtons(*popup.tabButtons[1]);
        EXPECT_EQ(popup.totalWordCountLabel->Text(), "1/100");
        // A tab is a button like any other, also the one already chosen.
        popup.OnClickTabButtons(*popup.tabButtons[1]);
        EXPECT_EQ(taps, 3);
        popup.OnClickClose();
        RunFor(1);
        EXPECT_EQ(Coins(), coins);
    }
}

TEST_F(Popups, ExtraWordsAreListedInTheOrderOfFinding) {
    auto& found = Data::Ensure(Root::Data().proPackages[0].levels[0].record().extraWords);
    // Found in an order that is not alphabetical: a sorted list would begin with ATE and fail.
    for (const char* word : {"TEA", "ATE", "EAT"}) found.Add(word);
    auto& popup = Open<ExtraWordsPopupHandler>("ExtraWordsPopup", ExtraWordsParam{0, 0});

    std::string listed;
    for (const Label* label : popup.scrollArea->content->GetAllInChildren<Label>()) listed += label->Text() + " ";
    EXPECT_EQ(listed, "TEA ATE EAT ");
    EXPECT_FALSE(popup.emptyNotice->IsActive());
}

TEST_F(Popups, TheSpinnerPaysWhatStandsUnderItsPin) {
    // A fixed seed makes the spins repeatable. The loop ends as soon as each prize has come up,
    // with 100 spins as the limit.
    Random::Seed(7);
    std::set<std::string> seen;
    for (int spin = 0; spin < 100 && seen.size() < SpinnerRules::kPrizes.size(); ++spin) {
        const int coins = Coins(), hints = Wallet::GetItemCount(ItemId::kHint);
        auto& spinner = Open<DailySpinnerPopupHandler>("DailySpinnerPopup");
        spinner.OnClickStop();
        // Long enough for the wheel to come to rest; the slots are measured only after that.
        RunFor(6.8f);
        const auto fromPin = [&](SceneObject* slot) {
            return glm::distance(slot->Position(), spinner.pin->Position());
        };
        // The slot nearest to the pin is the prize the player sees. Its name holds kind and
        // amount, so it can be compared with a text made from the wallet's change: two new hints
        // read as "hint2".
        const std::string underPin = std::ranges::min(spinner.wheel->Children(), {}, fromPin)->Name();
        spinner.OnClosePopup();
        RunFor(0.5f);

        const int newHints = Wallet::GetItemCount(ItemId::kHint) - hints;
        EXPECT_EQ(newHints ? "hint" + std::to_string(newHints) : "coin" + std::to_string(Coins() - coins), underPin);
        seen.insert(underPin);
    }
    // Names are counted, so this needs as many different slots under the pin as there are prizes.
    EXPECT_EQ(seen.size(), SpinnerRules::kPrizes.size());
}

TEST_F(Popups, ASecondMilestoneBannerWaitsUntilTheFirstIsChecked) {
    OverlayQueue::showOverlay = Scene::ShowOverlay;
    OverlayQueue::closeOverlay = Scene::CloseOverlay;
    for (const int words : {15, 30}) OverlayQueue::Add("HiddenBonusOverlay", words);
    // The search covers inactive objects too, as the banner has not been shown yet.
    auto& banner = *SceneObject::FindAll<HiddenBonusOverlayHandler>(Search::All).at(0);

    OverlayQueue::Process();
    RunFor(4);
    // After four seconds the first banner is back at its starting height but has not been checked.
    // The queue must still hold the second one, so the label keeps the 15.
    OverlayQueue::Process();
    EXPECT_EQ(banner.collectLabel->SpriteName(), "15 Hidden Words_");
    EXPECT_FLOAT_EQ(banner.root->LocalPosition().y, banner.fromY);

    banner.OnClickCheck();
    // The check frees the queue, and it takes another Process to bring up the next banner, which
    // has slid to its resting height a second later.
    OverlayQueue::Process();
    RunFor(1);
    EXPECT_EQ(banner.collectLabel->SpriteName(), "30 Hidden Words_");
    EXPECT_FLOAT_EQ(banner.root->LocalPosition().y, banner.toY);
}
