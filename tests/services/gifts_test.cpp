/*
 * Follows gifts into the wallet on two routes. On the first, items are loaded from the server,
 * offered in an alert, claimed by their delivery ids and credited. On the second, messages from
 * the control center or a push are announced by id, and UseMessage credits them and stores a mark
 * so that they count as used. The first fixture logs in but leaves the wallet closed until a test
 * opens it; the second opens the wallet and needs no login.
 */
#include "analytics/actions/action_event_manager.h"
#include "analytics/actions/game_action_events.h"
#include "analytics/app_services/push_registration.h"
#include "engine/base/strings.h"
#include "engine/io/prefs_file.h"
#include "engine/loop/application.h"
#include "modules/lock/screen_lock.h"
#include "platform/native/native_interface.h"
#include "platform/profile.h"
#include "platform/web/encryptor.h"
#include "services/controlcenter/control_center.h"
#include "services/fake_services.h"
#include "services/gifts/tollimer_helper.h"

namespace {

using namespace test;
using ControlCenter::Msg;
using testing::ElementsAre;
using TollimerHelper::ShowDefaultReceiveItemsPopup;
using enum DefaultReceiveItemsResult;

// Where an oversized gift stops: one more would be kInfiniteCount.
constexpr int kMost = kInfiniteCount - 1;

std::pair<int, int> CoinsAndHints() { return {Wallet::GetItemCount("coin"), Wallet::GetItemCount("hint")}; }

class Gifts : public WithServices {
protected:
    Gifts() {
        // Creates the account and with it the session key-1, which the claim has to carry.
        Complete(OrvaneHelper::InitAsync());
        // Only a and d can be credited. Between them stand a null entry, a negative count and a
        // shop item that does not exist.
        Serve("/LoadItems", R"({"items":[{"_id":"a","type":"shop","itemId":"kit","itemCount":3}, null,
                                         {"_id":"b","type":"inventory","itemId":"coin","itemCount":-5},
                                         {"_id":"c","type":"shop","itemId":"unknown","itemCount":1},
                                         {"_id":"d","type":"inventory","itemId":"coin","itemCount":50}]})");
        Serve("/ReceiveMultipleItems", "{}");
    }

    // Hands the result out through a pointer, so that a test can press buttons while the flow runs
    // and still see when it has ended. The target must outlive the routine.
    static Routine Receive(std::optional<DefaultReceiveItemsResult>* result) {
        *result = co_await ShowDefaultReceiveItemsPopup();
    }
};

TEST_F(Gifts, TheFlowWaitsForTheWalletAndCreditsWhatIsSound) {
    std::optional<DefaultReceiveItemsResult> result;
    StartRoutine(Owner::App(), Receive(&result));
    RunFor(1);
    // While the wallet is closed the items are not even loaded, so nothing can be claimed that
    // could not be credited.
    EXPECT_TRUE(server.Requests("/LoadItems").empty());

    OpenWallet();
    PressAlertButton();
    ASSERT_TRUE(RunUntil([&] { return result.has_value(); }));
    EXPECT_EQ(result, Success);
    // All four ids are claimed, also those that bring nothing.
    EXPECT_EQ(server.Requests("/ReceiveMultipleItems").at(0).body, R"({"itemIds":["a","b","c","d"]})");
    EXPECT_EQ(server.Requests("/ReceiveMultipleItems").at(0).Header("apiKey"), "key-1");
    // Three kits bring 30 coins and 9 hints, and d adds 50 coins. The -5 of b takes nothing away.
    EXPECT_EQ(CoinsAndHints(), std::pair(80, 9));
    // The sum must have reached the preferences too, not just the wallet in memory.
    EXPECT_THAT(Prefs::GetString("wallet_inventory"), testing::HasSubstr("80"));
    EXPECT_FALSE(Core::ScreenLock::IsLock());
}

TEST_F(Gifts, ARefusedAlertClaimsNothingAndUnlocks) {
    OpenWallet();
    // The gift alert does not queue behind one that is already open: it is refused, and the flow
    // ends as if the player had declined.
    NativeInterface::ShowAlert("Other", "First", "OK");
    EXPECT_EQ(Finish(ShowDefaultReceiveItemsPopup()), UserCancelled);
    EXPECT_TRUE(server.Requests("/ReceiveMultipleItems").empty());
    EXPECT_FALSE(Core::ScreenLock::IsLock());
}

TEST_F(Gifts, WithNothingToOfferALockOfOthersStays) {
    OpenWallet();
    // This lock belongs to someone else, so a flow that ends early must not release it.
    Core::ScreenLock::Lock();
    // An empty list is a proper answer, while a missing list or one of the wrong type is a failed
    // load. A "failure" outweighs the items beside it.
    const std::pair<const char*, DefaultReceiveItemsResult> cases[] = {
        {R"({"items":[]})", Empty},
        {R"({"result":"success"})", LoadItemFail},
        {R"({"items":7})", LoadItemFail},
        {R"({"result":"failure","items":[{"_id":"a"}]})", LoadItemFail}};
    for (const auto& [reply, expected] : cases) {
        Serve("/LoadItems", reply);
        EXPECT_EQ(Finish(ShowDefaultReceiveItemsPopup()), expected) << reply;
        EXPECT_TRUE(Core::ScreenLock::IsLock());
    }
}

TEST_F(Gifts, OneItemIsClaimedByItsDeliveryId) {
    // Only an outright failure counts as one; the bare "{}" further down is a success.
    Serve("/ReceiveItems", R"({"result":"failure"})");
    EXPECT_FALSE(Finish(TollimerHelper::ReceiveItem("a")));
    Serve("/ReceiveItems", "{}");
    EXPECT_TRUE(Finish(TollimerHelper::ReceiveItem("b")));
    EXPECT_EQ(server.Requests("/ReceiveItems").at(1).body, R"({"itemId":"b"})");
}

class Messages : public WithServices {
protected:
    Messages() {
        OpenWallet();
        ControlCenter::OnMessageArrived = [this](const Msg& msg) { arrived.push_back(msg.idx); };
    }

    std::vector<std::string> arrived;
};

TEST_F(Messages, EachKindOfGiftIsCreditedAsItsSourceSays) {
    // Without a source, "kit_pkg" still pays as a package: two of them bring 20 coins and 6 hints.
    // The unknown source "moon" pays nothing yet uses the message up, whereas an amount of zero or
    // less leaves it unused. Two billion kits would be 20 billion coins, far beyond an int, so
    // both counts stop at kMost.
    const struct {
        const char *source, *item, *amount;
        std::pair<int, int> gained;
        bool isUsed = true;
    } cases[] = {{"", "gamemoney", "30", {30, 0}},
                 {"inventory", "hint", "2", {0, 2}},
                 {"", "kit_pkg", "2", {20, 6}},
                 {"shop", "kit", "1", {10, 3}},
                 {"shop", "gamemoney", "7", {7, 0}},
                 {"moon", "coin", "5", {0, 0}},
                 {"", "coin", "0", {0, 0}, false},
                 {"shop", "kit", "-4", {0, 0}, false},
                 {"shop", "kit", "2000000000", {kMost, kMost}}};
    for (int id = 0; const auto& c : cases) {
        // Empties the wallet, so that the balance afterwards is what the case gained.
        Wallet::LoadFromJson(R"(["coin", 0, "hint", 0])", true);
        // Each case needs an id of its own, as the mark of a used message is stored under its id.
        const Msg msg{.idx = std::to_string(++id), .source = c.source, .item = c.item, .amount = c.amount};
        ControlCenter::UseMessage(msg);
        EXPECT_EQ(CoinsAndHints(), c.gained) << msg.ToString();
        EXPECT_EQ(msg.IsUsed(), c.isUsed) << msg.ToString();
    }
}

TEST_F(Messages, AGiftReachesTheStoreInOneSaveWithItsMarkWhateverSavesMeanwhile) {
    // The count of the coins' worth that the wallet keeps for analytics saves the store with every gain of coins.
    for (auto& event : MakeGameActionEvents()) ActionEventManager::SetActionEvent(std::move(event));
    // What the file on disk held each time the coin event fired, and once more after the message
    // was used.
    std::vector<engine::PrefsFile::Values> commits;
    const Subscription saving = ActionEventManager::GetActionEvent(AEO_Events::GAIN_COIN_PRICE)
                                    ->OnChangeValue.Subscribe([&](const std::string&, int) {
                                        commits.push_back(engine::PrefsFile(Application::DataFolder()).Load());
                                    });
    ControlCenter::UseMessage({.idx = "gift", .item = "coin", .amount = "12"});
    commits.push_back(engine::PrefsFile(Application::DataFolder()).Load());

    for (const auto& stored : commits) {
        const auto wallet = stored.find("wallet_inventory");
        const bool isPaid = wallet != stored.end() && Strings::Contains(std::get<std::string>(wallet->second), "12");
        // Both or neither: a payment saved without its mark could be paid again after a crash, and
        // a mark without its payment would lose the gift.
        EXPECT_EQ(stored.contains("ControlCenter_gift"), isPaid);
    }
    // If nothing were ever saved, the loop above would pass as well.
    EXPECT_TRUE(commits.back().contains("ControlCenter_gift"));
}

TEST_F(Messages, AnIdNeverOverwritesAPreference) {
    // The id equals the wallet's own key. The mark goes under "ControlCenter_" plus the id, so it
    // cannot replace the stored wallet.
    ControlCenter::UseMessage({.idx = "wallet_inventory", .item = "coin", .amount = "12"});
    EXPECT_THAT(Prefs::GetString("wallet_inventory"), testing::HasSubstr("12"));
}

TEST_F(Messages, ARefreshPassesOnOnlyNewOnesAndDoesNotOverlap) {
    // A mark under the bare id counts as used, just like one with the prefix.
    Prefs::SetInt("old", 1);
    Prefs::SetInt("ControlCenter_used", 1);
    // Besides the two used ones, the null, the message without an id and the one without a text
    // are passed over.
    Serve("/api/v1/profile", Encryptor::Encrypt(R"({"userLv":512,"message":[null, {"idx":"old","desc":"x"},
        {"idx":"used","desc":"x"}, {"desc":"no id"}, {"idx":"empty"}, {"idx":"new","desc":"x"}]})"));
    // The second refresh starts while the first is under way and sends no request of its own. It
    // may end before the first has its reply, hence the wait for an arrival.
    StartRoutine(Owner::App(), ControlCenter::GetControlCenterInfo());
    Complete(ControlCenter::GetControlCenterInfo());
    ASSERT_TRUE(RunUntil([&] { return !arrived.empty(); }));
    EXPECT_THAT(arrived, ElementsAre("new"));
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(Encryptor::Decrypt(server.Requests()[0].parameters.at("data")), "protocolVer=2.1&vid=" + Profile::VID());

    // Decrypts well but is not valid JSON, so the level from the earlier reply must stay.
    Serve("/api/v1/profile", Encryptor::Encrypt("[1"));
    Complete(ControlCenter::GetControlCenterInfo());
    EXPECT_EQ(Profile::UserLv(), 512);
}

TEST_F(Messages, AConsentCountryIsNeverAsked) {
    // The German locale is enough to keep the request from being sent; the level goes from 512 to
    // 1024 without the server.
    device::Script::Always("system.locale", "de_DE");
    Profile::SetUserLv(512);
    Complete(ControlCenter::GetControlCenterInfo());
    EXPECT_EQ(Profile::UserLv(), 1024);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(Messages, APushNeedsATitleAndAText) {
    ControlCenter::BeforeSceneLoad();
    // A push without an id arrives as "fbmessage", and an empty text drops the second. Once a push
    // carries data, the title must be there too: the third is dropped although it has a title of
    // its own, while the fourth has everything in its data.
    const PushMessageArgs pushes[] = {{"Title", "Body"},
                                      {"Title", ""},
                                      {"Title", "Body", {{"desc", "no title"}}},
                                      {"", "", {{"idx", "p1"}, {"title", "T"}, {"desc", "D"}}}};
    for (const auto& push : pushes) AppServicesInitializer::OnMessageReceived.Raise(push);
    EXPECT_THAT(arrived, ElementsAre("fbmessage", "p1"));
}

}  // namespace
