/*
 * Drives start-up login, social login, account deletion and session expiry against a loopback
 * server and scripted device SDKs. A test first sets the stored preferences, the server's replies
 * and the device scripts, then runs the coroutine that reads them. What came of it is checked in
 * three places: the reported login results, the requests that reached the server, and what is left
 * in the preferences and in protected storage.
 */
#include "device/protected_storage.h"
#include "engine/time/clock.h"
#include "platform/native/native_interface.h"
#include "services/account/orvane_backend.h"
#include "services/account/platform_account_login_bridge.h"
#include "services/account/platform_sign_in.h"
#include "services/account/social_network_login_bridge.h"
#include "services/fake_services.h"
#include "services/web/service_section.h"

namespace {

using namespace OrvaneHelper;
using namespace test;
using testing::ElementsAre, testing::Pair;
using TYPE = LoginBridge::TYPE;
using Choice = ResolveDuplicateLoginResult;

// Answers a duplicate login with the choice given at construction, so that a test settles the
// conflict without a popup.
class FixedResolver final : public IDuplicateLoginResolver {
public:
    FixedResolver(Choice choice, int order) : choice(choice), order(order) {}

    int executeOrder() const override { return order; }
    bool IsReadyToResolve() const override { return isReady; }
    Task<Choice> Execute(std::string, std::string, std::string, std::string) override { co_return choice; }
    Task<bool> ProcessAfterResolve(Choice) override { co_return true; }

    // Cleared by a test to make the login wait for a resolver that never becomes ready.
    bool isReady = true;

private:
    Choice choice;
    int order;
};

class Account : public WithServices {
protected:
    Account() {
        ApplicationEventHelper::Initialize();
        AddLoginBridge(std::make_unique<SocialNetworkLoginBridge>());
        AddLoginBridge(std::make_unique<PlatformAccountLoginBridge>());
        OnCompleteInit.Subscribe(scope, [this](LoginResult result, TYPE type) { ends.emplace_back(result, type); });
        device::Script::Always("signIn.signIn", "g-7");
    }

    // Leaves a plain password and a Google identity in the preferences. The type decides whether
    // the start also has a social login to confirm; with NONE the stored identity plays no part.
    static void StoreAsEarlierVersions(TYPE type = TYPE::NONE) {
        Prefs::SetString("ORVANE_LOGIN_INFO", R"({"userId":"me","password":"my-secret"})");
        Prefs::SetString("GO_LB_INFO", R"({"id":"g-7","idToken":"id-token"})");
        Prefs::SetInt("LH_LOGGEDIN_TYPE", static_cast<int>(type));
    }

    // Makes the server name "other" as the owner of the identity, which turns a social login by
    // "me" into a duplicate that a resolver has to settle.
    void LinkIdentityToAnotherAccount() {
        Serve("/GetSocialId", R"({"result":"success","userId":"other","password":"other-secret"})");
    }

    // Members are destroyed in reverse order, so the scope of the subscription goes before the
    // list that its handler fills.
    std::vector<std::pair<LoginResult, TYPE>> ends;
    Scope scope;
};

TEST_F(Account, APlainPasswordOfEarlierVersionsIsUsedAndThenProtected) {
    StoreAsEarlierVersions();
    Complete(InitAsync());

    EXPECT_TRUE(IsReady());
    // The password still comes from the plain preference here. After this login the preference
    // keeps the user id alone, and the password moves to protected storage under the same key with
    // ".password" added.
    EXPECT_EQ(server.Requests("/Login").at(0).body, R"({"userId":"me","password":"my-secret"})");
    EXPECT_EQ(Prefs::GetString("ORVANE_LOGIN_INFO"), R"({"userId":"me"})");
    EXPECT_EQ(device::ProtectedStorage::Get().Read("ORVANE_LOGIN_INFO.password"), "my-secret");
}

TEST_F(Account, ABadReplyToCreateIdEndsStartUpOnceAndStoresNothing) {
    // The stored login breaks off inside a string, so it cannot be parsed and the start has to ask
    // for a new account.
    Prefs::SetString("ORVANE_LOGIN_INFO", R"({"password":"my-secret)");
    const LoopbackServer::Reply replies[] = {{.status = 500},
                                             {.body = " "},
                                             {.body = "{}"},
                                             {.body = "null"},
                                             {.body = "[]"},
                                             {.body = R"({"result":"success"})"},
                                             {.body = R"({"result":"success","userId":"me","password":"my-secret)"}};
    for (const auto& reply : replies) {
        // Emptied for each reply, so that a start that reported its failure twice would not match
        // the single pair below.
        ends.clear();
        server.On("/CreateId", reply);
        Complete(InitAsync());
        EXPECT_THAT(ends, ElementsAre(Pair(LoginResult::VantorLoginFail, TYPE::NONE))) << reply.body;
        EXPECT_FALSE(Finish(WaitReady()));
        EXPECT_FALSE(UserId());
    }
    // Both the damaged preference and the last reply contain the password, so a log line that
    // quoted unreadable input would be caught here.
    EXPECT_EQ(Logged("my-secret"), 0);
}

TEST_F(Account, ASocialLoginThatCannotBeConfirmedIsDropped) {
    // In turn: an identity that the server does not know, one that belongs to another account, a
    // type without a bridge in this fixture, and a number outside the enum. Each time the player
    // stays logged in as "me".
    const std::pair<TYPE, const char*> cases[] = {
        {TYPE::GOOGLE, R"({"result":"not found"})"},
        {TYPE::GOOGLE, R"({"result":"success","userId":"other","password":"x"})"},
        {TYPE::APPLE, R"({"result":"success","userId":"me"})"},
        {TYPE(99), ""}};
    for (const auto& [type, reply] : cases) {
        ends.clear();
        StoreAsEarlierVersions(type);
        Serve("/GetSocialId", reply);
        Complete(InitAsync());
        EXPECT_THAT(ends, ElementsAre(Pair(LoginResult::Success, TYPE::NONE))) << reply;
        EXPECT_FALSE(IsSocialLoggedIn());
        EXPECT_EQ(UserId(), "me");
    }
    // One sign-out for each of the two Google cases.
    EXPECT_EQ(device::Journal::Count("signIn.signOut"), 2);
}

TEST_F(Account, TheFirstResolverInOrderMaySwitchToTheLinkedAccount) {
    StoreAsEarlierVersions(TYPE::GOOGLE);
    LinkIdentityToAnotherAccount();
    // Both resolvers have order 1, and the one set first wins: SelectServer leads to "other",
    // where SelectClient would have kept "me".
    SetDuplicateLoginResolver(std::make_shared<FixedResolver>(Choice::SelectServer, 1));
    SetDuplicateLoginResolver(std::make_shared<FixedResolver>(Choice::SelectClient, 1));
    Complete(InitAsync());

    EXPECT_THAT(ends, ElementsAre(Pair(LoginResult::SuccessWithResolveDuplicateLogin, TYPE::GOOGLE)));
    EXPECT_EQ(UserId(), "other");
    // The first login has no session to send yet. The one after the switch carries key-2, which
    // the first reply handed out.
    const auto logins = server.Requests("/Login");
    EXPECT_EQ(logins.at(0).Header("apiKey"), "");
    EXPECT_EQ(logins.at(1).Header("apiKey"), "key-2");
    // The ending "-secret" covers the passwords of both accounts.
    EXPECT_EQ(Logged("-secret") + Logged("key-2"), 0);
}

TEST_F(Account, AResolverThatIsNeverReadyIsGivenFifteenSeconds) {
    StoreAsEarlierVersions(TYPE::GOOGLE);
    LinkIdentityToAnotherAccount();
    const auto resolver = std::make_shared<FixedResolver>(Choice::SelectServer, 0);
    resolver->isReady = false;
    SetDuplicateLoginResolver(resolver);
    const double start = Time::Now();
    Complete(InitAsync());

    // The margin stays below one second, so a wait of 14 or 16 seconds would fail.
    EXPECT_NEAR(Time::Now() - start, 15, 0.99);
    // Giving up on the resolver is no failed start: the social login is dropped and the player
    // goes on as "me".
    EXPECT_THAT(ends, ElementsAre(Pair(LoginResult::Success, TYPE::NONE)));
    EXPECT_EQ(UserId(), "me");
}

TEST_F(Account, ARetryComesTenSecondsLaterAndKeepsTheServersOfTheFirstCall) {
    OrvaneConfig::AfterAssembliesLoaded();
    StoreAsEarlierVersions();
    server.On("/Login", {.status = 500});
    Complete(InitAsync());
    // The configuration has an entry for production only, so after this switch the login URL is
    // empty. A retry that read it afresh would have no server to ask.
    TorvikConfig::ConfigManager::SetTargetEnvironment(TorvikConfig::Environment::Staging);
    EXPECT_EQ(OrvaneConfig::LoginUrl(), "");

    Serve("/Login", R"({"result":"success","session":"key-2"})");
    StartRoutine(scope, RetryInitAsync());
    // The one request so far is the failed first login. The retry must still be waiting at 9.9 s.
    RunFor(9.9f);
    EXPECT_EQ(server.Requests("/Login").size(), 1u);
    EXPECT_TRUE(RunUntil(IsReady));
}

TEST_F(Account, ASecondSignInReplacesTheFirstAndNoneComesAfterIt) {
    // A handle turns false once its object is gone, so it can still be tested after the
    // replacement, when a plain reference would dangle.
    const Handle<PlatformSignIn> first = PlatformSignIn::Instance();
    auto& second = SceneObject::Create("other").Add<PlatformSignIn>();
    RunFrames();
    EXPECT_FALSE(first);
    EXPECT_EQ(PlatformSignIn::Instance(), &second);

    // Destroying the second must not bring the first back: with no instance left, Google sign-in
    // counts as unsupported.
    second.Object().Destroy();
    RunFrames();
    EXPECT_FALSE(IsCurrentPlatformSupported(TYPE::GOOGLE));
}

TEST_F(Account, KeepingThisAccountMovesTheIdentityToIt) {
    Complete(InitAsync());
    LinkIdentityToAnotherAccount();
    Serve("/LinkSocialId", R"({"result":"success"})");
    // Without a resolver the duplicate ends in failure, but it must leave the way open for another
    // attempt.
    EXPECT_EQ(Finish(SocialLogin(TYPE::GOOGLE)), LoginResult::VantorLoginFail);
    EXPECT_TRUE(IsReadyToSocialLogin());

    SetDuplicateLoginResolver(std::make_shared<FixedResolver>(Choice::SelectClient, 0));
    EXPECT_EQ(Finish(SocialLogin(TYPE::GOOGLE)), LoginResult::SuccessWithResolveDuplicateLogin);
    // SelectClient keeps "me" and links the identity to it; previousId names the account that
    // loses it.
    EXPECT_EQ(server.Requests("/LinkSocialId").at(0).body,
              R"({"socialType":"GOOGLE","socialId":"g-7","previousId":"other"})");
    EXPECT_EQ(UserId(), "me");
}

TEST_F(Account, AnIdentityIsLinkedAndUnlinkedWithItsTokenProtected) {
    Complete(InitAsync());
    Serve("/GetSocialId", R"({"result":"not found"})");
    Serve("/LinkSocialId", R"({"result":"success"})");
    Serve("/UnlinkSocialId", R"({"result":"success"})");
    // Apple has no bridge here and Facebook's login is not scripted yet, so neither leaves
    // anything to disconnect.
    EXPECT_EQ(Finish(SocialLogin(TYPE::APPLE)), LoginResult::NotSupportedSocial);
    EXPECT_EQ(Finish(SocialLogin(TYPE::FACEBOOK)), LoginResult::NativeLoginFail);
    EXPECT_FALSE(Finish(DisconnectSocialLogin()));

    device::Script::Always("social.logIn", "f-3");
    // The two graph replies are used up in order: the picture during the login, then the friends,
    // whose null entry must be skipped.
    device::Script::Once("social.graph", R"({"data":{"url":"pic"}})");
    device::Script::Once("social.graph", R"({"data":[{"id":"f-4","name":"Ann"},null]})");
    EXPECT_EQ(Finish(SocialLogin(TYPE::FACEBOOK)), LoginResult::Success);
    EXPECT_EQ(Prefs::GetString("FB_LB_INFO"), R"({"userId":"f-3","picture":"pic"})");
    EXPECT_TRUE(device::ProtectedStorage::Get().Read("FB_LB_INFO.token"));
    EXPECT_THAT(Finish(GetFriends()), ElementsAre("f-4"));

    EXPECT_TRUE(Finish(DisconnectSocialLogin()));
    EXPECT_FALSE(IsSocialLoggedIn());
    EXPECT_FALSE(device::ProtectedStorage::Get().Read("FB_LB_INFO.token"));
    // Unlinking removes the social token alone. The account's own password has to survive it.
    EXPECT_TRUE(device::ProtectedStorage::Get().Read("ORVANE_LOGIN_INFO.password"));
}

TEST_F(Account, ASilentSocialSdkFailsThreeSecondsAfterTheReturn) {
    device::Script::Always("social.logIn", "silent");
    std::vector<bool> answers;
    GetLoginBridge(TYPE::FACEBOOK)->Login([&](bool isLoggedIn) { answers.push_back(isLoggedIn); });
    // The limit lies between the two checks: no answer at 2.9 s, exactly one by 3.9 s.
    RunFor(2.9f);
    EXPECT_THAT(answers, ElementsAre());
    RunFor(1);
    EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(Account, DeletionSaysWhyItFailed) {
    EXPECT_EQ(Finish(DeleteUser()).reason, "Not Logined");
    Complete(InitAsync());
    // The server has no reply set for this path yet.
    EXPECT_EQ(Finish(DeleteUser()).reason, "DeleteId response is null");
    Serve("/DeleteId", R"({"result":"failure","reason":"busy"})");
    EXPECT_EQ(Finish(DeleteUser()).reason, "busy");
    // key-1 came with the reply to /CreateId, as this start had no stored account to log in with.
    EXPECT_EQ(server.Requests("/DeleteId").at(1).Header("apiKey"), "key-1");

    // Claims a Facebook login that never took place, so the deletion now fails over the login
    // instead of with the server's "busy".
    Prefs::SetInt("LH_LOGGEDIN_TYPE", static_cast<int>(TYPE::FACEBOOK));
    EXPECT_EQ(Finish(DeleteUser()).reason, "Login Failed");
}

TEST_F(Account, AnExpiryIsAnnouncedOnce) {
    int expiries = 0;
    OnSessionExpired.Subscribe(scope, [&] { ++expiries; });
    Complete(InitAsync());
    server.On("/DeleteId", {.status = 401, .body = "Invalid authentication credentials"});
    EXPECT_FALSE(Finish(DeleteUser()).isOk);
    EXPECT_EQ(CurrentState(), LoginState::SessionExpired);
    // Reports the same expiry again, this time directly; the count must stay at one.
    SetSessionExpire();
    EXPECT_EQ(expiries, 1);
}

TEST_F(Account, TheDeletedNoticeWaitsItsTurnAndTheNextStartWipesEverything) {
    StoreAsEarlierVersions();
    Serve("/Login", R"({"result":"deleted"})");
    // Occupies the screen first, so the notice of the deletion has to queue behind this alert.
    NativeInterface::ShowAlert("Other", "First", "OK");
    const RoutineHandle startUp = StartRoutine(scope, InitAsync());
    // The mark is stored before the notice is answered, so a player who quits at the notice is
    // still wiped at the next start.
    ASSERT_TRUE(RunUntil([] { return Prefs::HasKey("ACCOUNT_DELETED_BY_ORVANE"); }));

    // The first press closes the other alert while the start-up still waits on its own. The second
    // press ends it, and no login result is reported.
    PressAlertButton();
    EXPECT_TRUE(startUp.IsRunning());
    PressAlertButton();
    EXPECT_FALSE(startUp.IsRunning());
    EXPECT_THAT(ends, ElementsAre());

    // Acts as the next start: the mark makes it clear every preference, the mark itself included.
    CheckAccountDeletion();
    EXPECT_THAT(Prefs::Keys(), ElementsAre());
    EXPECT_FALSE(device::ProtectedStorage::Get().Read("ORVANE_LOGIN_INFO.password"));
}

}  // namespace
