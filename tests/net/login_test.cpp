/*
 * Checks how the login helper stores the kind of login, restores it at the next start and
 * announces changes. The fixture writes events and callback answers into one list, so the tests
 * can compare their order as well as their content.
 */
#include "engine/io/prefs.h"
#include "net/fake_login.h"
#include "net/net_support.h"
#include "platform/profile.h"

namespace {

using namespace test;
using testing::ElementsAre;
using TYPE = Login::LoginBridge::TYPE;

struct LoggingIn : testing::Test {
    LoggingIn() {
        const auto noting = [this](std::string what) {
            // Copies the label, since the handler outlives this call, and notes it with the
            // bridge's name and unique id.
            return [=, this](const auto& bridge, const auto& id) { heard.push_back(what + ' ' + bridge + ' ' + id); };
        };
        LoginHelper::OnSuccessLogin.Subscribe(scope, noting("login"));
        LoginHelper::OnInitWithLoggedIn.Subscribe(scope, noting("restored"));
        LoginHelper::OnSuccessLogout.Subscribe(scope, [this] { heard.push_back("logout"); });
        LoginHelper::AddLoginBridge(kSocial, std::make_unique<FakeBridge>());
    }

    Scope scope;
    std::vector<std::string> heard;
    Login::Callback answer = [this](bool isSuccess) { heard.push_back(isSuccess ? "yes" : "no"); };
};

TEST_F(LoggingIn, RemembersItsKindUntilTheLogout) {
    LoginHelper::SetInstance(std::make_unique<FakeLogin>());
    LoginHelper::SetCustomBridgeName(kSocial, "friends");
    LoginHelper::Login(kSocial, answer);
    EXPECT_EQ(Prefs::GetInt("LH_LOGGEDIN_TYPE"), 1);
    // A second, already logged-in instance acts as a new start of the app; the kind is found
    // through the stored setting.
    LoginHelper::SetInstance(std::make_unique<FakeLogin>(true));
    EXPECT_EQ(LoginHelper::LoggedInUniqueId(), "unique");

    LoginHelper::Logout();
    EXPECT_EQ(static_cast<FakeBridge*>(LoginHelper::GetLoginBridge(kSocial))->logouts, 1);
    EXPECT_EQ(LoginHelper::LoggedInBridgeName(), "");
    // After the logout no kind is remembered, so a login that names none answers no.
    LoginHelper::Login(answer);
    LoginHelper::AnonymousLogin(answer);
    // The event comes before the callback's answer, and an anonymous login uses the profile's id
    // as its unique id.
    EXPECT_THAT(heard, ElementsAre("login friends unique", "yes", "restored friends unique", "logout", "no",
                                   "login ANONYMOUS " + Profile::VID(), "yes"));
}

TEST_F(LoggingIn, FailsQuietlyWithoutAnImplementationOrABridge) {
    LoginHelper::Login(kSocial, answer);
    // An empty callback must be tolerated, and it leaves no line in the list.
    LoginHelper::AnonymousLogin({});
    LoginHelper::Login(TYPE::APPLE, answer);
    EXPECT_EQ(Logged("does_not_have_APPLE's_LoginBridge'"), 1);
    EXPECT_EQ(LoginHelper::LoggedInType(), TYPE::NONE);
    EXPECT_FALSE(LoginHelper::IsCurrentPlatformSupported(kSocial));
    EXPECT_THROW(LoginHelper::AddLoginBridge(kSocial, nullptr), std::invalid_argument);

    // The account service stores its own kinds under the same key.
    Prefs::SetInt("LH_LOGGEDIN_TYPE", 3);
    LoginHelper::SetInstance(std::make_unique<FakeLogin>(true));
    // Although the instance says it is logged in, no bridge is matched to the stored 3 and no
    // restored event is heard.
    EXPECT_EQ(LoginHelper::LoggedInUniqueId(), "");
    EXPECT_THAT(heard, ElementsAre("no", "no"));
}

}  // namespace
