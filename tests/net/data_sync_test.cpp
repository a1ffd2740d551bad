/*
 * Runs the data sync client against a loopback HTTP server that plays the gateway. A test logs in
 * through the fakes, sets the next answer with Reply, starts an operation and runs frames until
 * its callback comes. LastCall then decrypts the newest request and shows what was asked for. The
 * client's state is static, so the fixture's constructor sets instance, addresses and login bridge
 * anew for each test.
 */
#include "engine/io/prefs.h"
#include "net/codecs/crypto.h"
#include "net/fake_login.h"
#include "net/net_support.h"
#include "net/sync/data_sync_helper.h"
#include "net/sync/sync_function_client.h"
#include "net/sync/sync_messages.h"
#include "support/loopback_server.h"

namespace {

namespace Protocol = DataSyncProtocol;
using namespace test;
using EntryProtocol::ErrorCode;
using SyncMessages::Build;
using testing::_;
using testing::ElementsAre;
using testing::EndsWith;
using VantorModule::Network::Bytes;
using Code = Protocol::SyncResult;
using enum SyncResult::TYPE;

constexpr char kEntry[] = "/datasync/entry";

// By slot and not by name, as the gateway reads them.
std::vector<std::string> SlotsOf(const std::string& message) {
    // A FlatBuffers vtable starts with two 16-bit sizes, so field n has its entry at 4 + 2 * n: 4,
    // 6, 8 and so on. GetPointer gives null for an absent field, which ends the loop, so fields
    // behind a gap would not be seen.
    const Bytes bytes(message.begin(), message.end());
    const auto* table = flatbuffers::GetRoot<flatbuffers::Table>(bytes.data());
    std::vector<std::string> slots;
    while (const auto* text = table->GetPointer<const flatbuffers::String*>(4 + 2 * slots.size()))
        slots.push_back(text->str());
    return slots;
}

// Wraps an answer as the client expects it: the inner message sits as bytes in an entry response,
// which is then encrypted. An error other than None travels in the outer message.
std::string Envelope(const Bytes& inner, ErrorCode error = ErrorCode::None) {
    return Crypto::EncryptWithAES(Build(EntryProtocol::CreateEntryResponseDirect, error, &inner));
}

// Collects the codes handed to the error handler, so that a test can tell a reported failure from
// a silent one.
struct ErrorLog final : IErrorCodeHandler {
    void DealWithError(ErrorCode error) override { codes.push_back(error); }
    std::vector<ErrorCode> codes;
};

struct DataSync : testing::Test {
    DataSync() {
        DataSyncHelper::BeforeSceneLoad();
        DataSyncHelper::SetInstance(MakeRemoteDataSyncHelperInstance());
        DataSyncHelper::SetFunctionUrl(gateway.Url());
        DataSyncHelper::SetDatabaseUrl("db");
        // Sign-ups and failed removals go into the same list, in the order in which they happen.
        DataSyncHelper::OnSignUp.Subscribe(scope, [this](const auto& method) { reports.push_back(method); });
        DataSyncHelper::OnRemoveUserDataFailed.Subscribe(scope, [this](const auto& why) { reports.push_back(why); });
        LoginHelper::AddLoginBridge(kSocial, std::make_unique<FakeBridge>());
    }

    static void LogIn() {
        LoginHelper::SetInstance(std::make_unique<FakeLogin>());
        LoginHelper::Login(kSocial, {});
    }

    // Starts as an app does whose user is still logged in. The kind must be stored before the
    // instance is set, because FakeLogin(true) announces its login during initialization. That
    // login may send a request of its own, so this waits until no transfer is left.
    void RestoreLogin() {
        LoginHelper::SetLoggedInType(kSocial);
        LoginHelper::SetInstance(std::make_unique<FakeLogin>(true));
        ASSERT_TRUE(RunUntil([] { return Http::TransfersInFlight() == 0; }));
    }

    template <class... Fields>
    void Reply(const Fields&... fields) {
        // The answer stays in place for later requests until it is replaced.
        gateway.On(kEntry, {.body = Envelope(Build(fields...))});
    }

    // The operation and then its fields.
    std::vector<std::string> LastCall() {
        const auto envelope = SlotsOf(DecodeBase64(Crypto::DecryptWithAES(gateway.Requests(kEntry).back().body)));
        EXPECT_THAT(envelope, ElementsAre("2022.5.4", "glyphwood", "db", "user_root", _, _));
        // The sixth slot holds the call's own table as nested bytes. They are laid out like a
        // string, a length and then the data, which is why SlotsOf can read both levels.
        auto call = SlotsOf(envelope.at(5));
        call.insert(call.begin(), envelope.at(4));
        return call;
    }

    SyncResult::TYPE Sync() {
        std::vector<SyncResult::TYPE> types;
        DataSyncHelper::Sync("save", [&](SyncResult& result) {
            types.push_back(result.Type());
            json = result.GetRawJsonValue();
        });
        EXPECT_TRUE(RunUntil([&] { return !types.empty(); }));
        // Five more frames give a second callback the chance to show itself; the result must be
        // delivered exactly once.
        RunFrames(5);
        EXPECT_EQ(types.size(), 1u);
        return types.at(0);
    }

    // Turns an operation that ends in a bool callback into a plain return value, running frames
    // until the callback has come.
    template <class... Arguments>
    static bool Ask(auto operation, Arguments... arguments) {
        const Promise<bool> answer;
        operation(arguments..., [answer](bool isDone) { answer.Resolve(isDone); });
        return Finish(answer.Result());
    }

    LoopbackServer gateway;
    Scope scope;
    std::vector<std::string> reports;
    std::optional<std::string> json;
};

TEST_F(DataSync, AFreshLoginProposesAnIdAndThenSavesUnderTheServers) {
    // Without a login there is no user to save for, so the answer is no.
    EXPECT_FALSE(Ask(DataSyncHelper::SaveJson, "save", "{}"));
    LogIn();
    // The client proposes an id ending in _SYNCID, but the server answers with fixed, and the
    // calls below must carry that one.
    Reply(Protocol::CreateSyncWithUniqueIdResponseDirect, Code::NotExistData, "", "", "fixed");
    EXPECT_EQ(Sync(), NOT_EXIST);
    EXPECT_THAT(LastCall(), ElementsAre("DataSync/syncWithUniqueId", "save", EndsWith("_DEVICEID"), "social", "unique",
                                        "user", EndsWith("_SYNCID"), "occupied_syncid"));
    // A reply of NotExistData counts as a sign-up and is announced once, with the kind of login.
    EXPECT_THAT(reports, ElementsAre("SOCIAL_NETWORK"));

    Reply(Protocol::CreateSaveDataResponse, Code::Success);
    EXPECT_TRUE(Ask(DataSyncHelper::SaveJson, "save", "[7]"));
    const std::string device = Prefs::GetString("DSH_DEVICE_ID");
    EXPECT_THAT(LastCall(), ElementsAre("DataSync/saveData", "save", device, "fixed", "[7]"));
    EXPECT_TRUE(Ask(DataSyncHelper::RemoveData, "save"));
    EXPECT_THAT(LastCall(), ElementsAre("DataSync/removeData", "save", device, "fixed"));
    EXPECT_TRUE(Ask(DataSyncHelper::UploadLocalSyncId));
    EXPECT_THAT(LastCall(), ElementsAre("DataSync/saveSyncId", "fixed", "social", "unique", "occupied_syncid"));
}

TEST_F(DataSync, SomebodyElsesDataIsNotWrittenUntilTheNextSync) {
    LogIn();
    Reply(Protocol::CreateSaveDataResponse, Code::NotMyData);
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(Ask(DataSyncHelper::SaveJson, "save", "{}"));
    // The first save is refused by the server. The second is refused on the device, so just one
    // request arrives.
    EXPECT_EQ(gateway.Requests().size(), 1u);

    DataSyncHelper::SetCustomSyncId("custom");
    Reply(Protocol::CreateSyncWithUniqueIdResponseDirect, Code::Success, "custom", "7", "none");
    EXPECT_EQ(Sync(), SUCCESS);
    EXPECT_EQ(json, "7");
    // On success the id custom is kept; the last field, none, is not adopted as it is after
    // NotExistData.
    EXPECT_EQ(DataSyncHelper::SyncId(), "custom");
    Reply(Protocol::CreateSaveDataResponse, Code::Success);
    EXPECT_TRUE(Ask(DataSyncHelper::SaveJson, "save", "{}"));
}

TEST_F(DataSync, ARestoredLoginMigratesOnceAndLaterNoticesADuplicate) {
    RestoreLogin();
    // The restored login has no sync id yet and the server has supplied none, so there is nothing
    // to sync with.
    EXPECT_EQ(Sync(), NOT_POSSIBLE_TO_SYNC);
    // With an answer in place the next start fetches the id old. The start after that finds it
    // stored and asks about duplicates instead of migrating again.
    Reply(Protocol::CreateMigrateSyncIdResponseDirect, "old");
    RestoreLogin();
    EXPECT_THAT(LastCall(), ElementsAre("DataSync/migrateSyncId", "social", "unique", "user", "occupied_syncid"));

    Reply(Protocol::CreateCheckDuplicateLoginResponse, true);
    RestoreLogin();
    EXPECT_THAT(LastCall(), ElementsAre("DataSync/checkDuplicateLogin", "old", "social", "unique"));
    Reply(Protocol::CreateSyncResponseDirect, Code::Success, "old", "{}");
    // The duplicate is reported by one sync, even though the server would answer Success; the next
    // sync goes through normally.
    EXPECT_EQ(Sync(), DUPLICATE_LOGIN);
    EXPECT_EQ(Sync(), SUCCESS);
    EXPECT_THAT(LastCall(), ElementsAre("DataSync/syncWithSyncId", "save", _, "old"));
}

TEST_F(DataSync, WhateverIsWrongWithAReplyGivesOneFailure) {
    const auto errors = std::make_shared<ErrorLog>();
    SyncFunctionClient::SetErrorCodeHandler(errors);
    LogIn();
    // The inner message is valid, so in the cases built on it the fault lies in the status, the
    // outer error or the cut.
    const Bytes sound = Build(Protocol::CreateSyncResponseDirect, Code::Success, "id", "{}");
    // Read as a FlatBuffer, these 16 bytes give a root offset of 0x7F7F7F7F, far outside the
    // buffer.
    const Bytes wild(16, 0x7F);
    const struct {
        LoopbackServer::Reply reply;
        // The codes expected at the handler. Trouble with the status or the envelope is a
        // NetworkError, and an error named in a sound envelope is passed on as it is. A sound
        // envelope with a missing, cut or unreadable inner message reports nothing, yet the sync
        // still fails.
        std::vector<ErrorCode> reported;
    } cases[] = {{{.status = 500, .body = Envelope(sound)}, {ErrorCode::NetworkError}},
                 {{.body = " "}, {ErrorCode::NetworkError}},
                 {{.body = "<html>"}, {ErrorCode::NetworkError}},
                 {{.body = Crypto::EncryptWithAES("not Base64!")}, {ErrorCode::NetworkError}},
                 {{.body = Crypto::EncryptWithAES(wild)}, {ErrorCode::NetworkError}},
                 {{.body = Envelope(sound, ErrorCode::Maintaining)}, {ErrorCode::Maintaining}},
                 {{.body = Envelope({})}, {}},
                 {{.body = Envelope(wild)}, {}},
                 {{.body = Envelope({sound.begin(), sound.end() - 6})}, {}},
                 {{.body = Envelope(Build(Protocol::CreateSyncResponseDirect, Code::Success, "id", "{\"a\":"))}, {}}};

    for (const auto& c : cases) {
        gateway.On(kEntry, c.reply);
        EXPECT_EQ(Sync(), CONNECTION_FAIL) << &c - cases;
        // The exchange also empties the log, so a case does not see its predecessor's codes.
        EXPECT_EQ(std::exchange(errors->codes, {}), c.reported) << &c - cases;
    }
}

TEST_F(DataSync, TheIdsAreForgottenOnlyWithTheCloudsData) {
    EXPECT_FALSE(Finish(DataSyncHelper::RemoveUserData()).isOk);
    LogIn();
    DataSyncHelper::ChangeLocalSyncId("mine");
    // Logged in, but no answer has been set for the gateway; this is reported as Null Response.
    EXPECT_FALSE(Finish(DataSyncHelper::RemoveUserData()).isOk);
    // Success has to come last, because it erases the id that the check at the top of the loop
    // expects. Code{7} has no name and is reported as its number.
    for (const Code code : {Code::NotMyData, Code{7}, Code::Success}) {
        EXPECT_EQ(DataSyncHelper::SyncId(), "mine");
        Reply(Protocol::CreateRemoveUserResponse, code);
        EXPECT_EQ(Finish(DataSyncHelper::RemoveUserData()).isOk, code == Code::Success);
    }
    EXPECT_THAT(LastCall(), ElementsAre("DataSync/removeUser", "social", "unique", "mine"));
    EXPECT_THAT(reports, ElementsAre("Not PossibleToRemoveUserData", "Null Response", "NotMyData", "7"));
    EXPECT_FALSE(Prefs::HasKey("DSH_SYNC_ID") || Prefs::HasKey("DSH_DEVICE_ID"));
}

TEST_F(DataSync, NothingIsSentWithoutADatabaseOrWithTheMock) {
    LogIn();
    DataSyncHelper::SetDatabaseUrl("");
    EXPECT_EQ(Sync(), NOT_POSSIBLE_TO_SYNC);
    DataSyncHelper::SetInstance(nullptr);
    // The database is set again, so the missing instance alone must now keep the requests back.
    DataSyncHelper::SetDatabaseUrl("db");
    EXPECT_EQ(Sync(), NOT_POSSIBLE_TO_SYNC);
    EXPECT_FALSE(Ask(DataSyncHelper::UploadLocalSyncId));
    EXPECT_TRUE(gateway.Requests().empty());
}

TEST(RemoteSyncResult, FindsMembersByPath) {
    const std::string text = R"({"a": {"b": [1, 2.5, true], "": "é\"", "n": null}})";
    const RemoteSyncResult result(NOT_MY_DATA, "id", text);
    EXPECT_EQ(nlohmann::json::parse(result.GetRawJsonValue().value()), nlohmann::json::parse(text));
    // The path a/ names the member of a whose key is empty. The result is parsed before comparing,
    // as JSON allows more than one spelling of the same string.
    EXPECT_EQ(nlohmann::json::parse(result.GetRawJsonValue("a/").value()), "é\"");
    EXPECT_EQ(result.GetRawJsonValue("a/n"), "null");
    // A path starts at the root and goes through object members; array elements are not reachable.
    // A missing member gives nullopt, whereas a null member gives the text null.
    for (const char* path : {"b", "a/b/0", "a/x", ""}) EXPECT_EQ(result.GetRawJsonValue(path), std::nullopt) << path;
    // This result type withholds the JSON even when it was given one.
    EXPECT_EQ(RemoteSyncResult(NOT_EXIST, "id", text).GetRawJsonValue(), std::nullopt);
}

}  // namespace
