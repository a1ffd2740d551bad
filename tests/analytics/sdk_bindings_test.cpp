/*
 * Checks what arrives at the SDKs, by running the game's start-up on a scripted device and reading
 * the device's journal afterwards. Script::Always sets the answer to a device call and has to come
 * before the start-up that asks for it. BeginStartUp alone leaves the SDK checks unanswered, which
 * lets a test make early calls; the frames after it bring the answers. The attribution tests at
 * the end talk HTTP to a loopback server instead and look at the requests it got.
 */
#include "analytics/app_services/app_services_event.h"
#include "analytics/app_services/app_services_initializer.h"
#include "analytics/app_services/crash_report_initializer.h"
#include "analytics/attribution/ad_revenue.h"
#include "analytics/attribution/attribution_postback_sender.h"
#include "device/app_services/crash_reports.h"
#include "engine/io/prefs.h"
#include "platform/profile.h"
#include "platform/web/encryptor.h"
#include "started_game.h"
#include "support/loopback_server.h"
#include "support/test_engine.h"

namespace {

using AnalyticsHelper::LogEvent;
using test::Calls;

TEST(AppServices, EarlyCallsWaitForTheCheckAndLateOnesAreDropped) {
    test::BeginStartUp();
    AnalyticsHelper::LogItemUse("coin", 3, 0, "here", 0);
    // One character over the limit of 100: the text keeps 97 and gets three underscores.
    LogEvent("long", {std::string(101, 'x')});
    EXPECT_THAT(Calls("appServices.logEvent"), IsEmpty());
    test::RunFrames(20);
    // The start-up sends events of its own, so the two early ones are looked for among others.
    EXPECT_THAT(Calls("appServices.logEvent"),
                testing::IsSupersetOf<std::string>({"spend_virtual_currency virtual_currency_name=coin value#3",
                                                    "long v1=" + std::string(97, 'x') + "___"}));
    EXPECT_THAT(Calls("appServices.setUserProperty"), Contains("vid " + Profile::VID()));

    test::ShutDownEngine();
    EXPECT_THAT(Calls("appServices.logEvent"), Contains(testing::StartsWith("session ")));
    // The shutdown itself still sends the session event. Clearing the journal after it leaves just
    // what the late call would add.
    device::Journal::Clear();
    AppServicesInitializer::SetUserPropertyWithInitSafety("too", "late");
    EXPECT_THAT(device::Journal::Entries(), IsEmpty());
}

TEST(AppServices, ACheckThatThrowsHasFailed) {
    device::Script::Always("appServices.check", "throw");
    test::StartUp();
    LogEvent("lost");
    // A failed check counts as finished too, so nothing goes on waiting for it; the event is
    // dropped, not held.
    EXPECT_TRUE(AppServicesInitializer::FinishedCheck());
    EXPECT_THAT(Calls("appServices.logEvent"), IsEmpty());
}

TEST(AppServices, ThePushTokenIsReportedOnceADay) {
    const std::string piece(64, 't');
    device::Script::Always("messaging.token", piece + "u");
    // A stored date that cannot be read must not block the report, so the token still goes out at
    // this start.
    Prefs::SetString("push_devicetoken_senddate", "never");
    auto& events = test::RecordedEvents::Add();
    test::StartUp();
    EXPECT_THAT(events.Take("devicetoken"), ElementsAre("devicetoken(v1=" + piece + ",v2=u)"));
    EXPECT_EQ(device::Journal::Count("attribution.updateUninstallToken"), 1);

    // The day count doubles as the expected number of events: 0 days later nothing is sent again,
    // 1 day later the token goes out once.
    for (const size_t days : {0, 1}) {
        Clock::Set(Clock::Now().AddDays(days));
        AppServicesInitializer::SendDeviceTokenDaily();
        test::RunFrames(2);
        EXPECT_EQ(events.Take("devicetoken").size(), days);
    }
}

TEST(AppServices, AssertsAndPlainErrorsBecomeCrashReports) {
    test::StartUp();
    device::Journal::Clear();
    Debugger::Log("a trail");
    EXPECT_THAT(device::CrashReports::Get().RecentLines(), Contains(testing::HasSubstr("a trail")));
    Debugger::Assert(false, "broken");
    RunGuarded([] { throw std::runtime_error("caught"); });
    CrashReportInitializer::OnUnresolvedExceptionHandler(std::make_exception_ptr(std::runtime_error("plain")));
    // A range_error is a runtime_error by inheritance, but the handler reports just the plain
    // type, so this one is missing from the expected list.
    CrashReportInitializer::OnUnresolvedExceptionHandler(std::make_exception_ptr(std::range_error("derived")));
    EXPECT_THAT(Calls("crashReports.nonFatal"), ElementsAre(testing::HasSubstr("broken"), "caught", "plain"));
}

TEST(Retention, TheSeventhDayReachesBothServices) {
    // 7.2 days since the install count as day 7, the part of a day being cut off.
    Profile::SetInstallTime(Clock::Now().AddDays(-7.2));
    test::BeginStartUp();
    LogEvent("early", ANALYTICS_TYPE::ATTRIBUTION);
    // Both visits fall on the same day and must give one event. Day 2 is in the list but has
    // passed, so nothing is sent for it.
    for (int visit = 0; visit < 2; ++visit) AppServicesEvent::RetentionEvent({2, 7});
    test::RunFor(2);
    // The list is exact and in order: what was sent before the SDK was ready comes first, then a
    // single af_d7.
    EXPECT_THAT(Calls("attribution.sendEvent"),
                ElementsAre(testing::StartsWith("early"), MatchesRegex("af_d7 af_d7=1 .*af_id=.+")));
    EXPECT_THAT(Calls("appServices.logEvent"), Contains("d7 v1=1"));
    EXPECT_THAT(Calls("appServices.logEvent"), Contains("fb_d7").Times(1));
}

TEST(Attribution, ConversionDataIsKeptInTheProfile) {
    // One case for each kind of field: a text is stored as it is, the number 12 becomes the text
    // "12", a null empties the stored value, and the media source, which is absent here, keeps its
    // old one.
    device::Script::Always("attribution.conversionData", R"({"campaign":"spring","af_siteid":12,"af_keywords":null})");
    Profile::SetMediaSource("kept");
    Profile::SetAFKeywords("dropped");
    test::StartUp();
    EXPECT_THAT((std::vector{Profile::Campaign(), Profile::AFSiteID(), Profile::MediaSource(), Profile::AFKeywords()}),
                ElementsAre("spring", "12", "kept", ""));
    EXPECT_EQ(device::Journal::Count("attribution.startAdRevenue"), 1);
}

// Points the impression, click and cap addresses of the settings at a local server. Doubled braces
// are literal ones for fmt, and {0} is the server's address.
class AttributionServers : public testing::Test {
protected:
    AttributionServers() {
        Application::OverrideReachability(Application::Reachability::LocalNetwork);
        test::PutResource("glyphwood.settings", fmt::format(R"({{"encryptor":{{"key":"0123456789abcdef"}},
            "attribution":{{"impressionUrl":"{0}/shown/","clickUrl":"{0}/tapped/","ecpmCapRoot":"{0}"}}}})",
                                                            server.Url()));
    }

    // Members are built before the constructor's body runs, so the address is known when the
    // settings are written. Each test gets a fixture, and so a server, of its own.
    test::LoopbackServer server;
};

TEST_F(AttributionServers, PostbacksNeedAllTheirFields) {
    // Returns the target of the request that the call made, or an empty text if the server got
    // none. It waits until no transfer is left, so the count of requests is final.
    const auto sent = [&](auto send, const TextMap& ps) {
        const size_t before = server.Requests().size();
        send(ps);
        EXPECT_TRUE(test::RunUntil([] { return Http::TransfersInFlight() == 0; }));
        return server.Requests().size() == before ? "" : server.Requests().back().target;
    };
    using namespace AttributionPostbackSender;
    // Just "c" is missing, and that is enough to send nothing. The empty pid is no obstacle.
    TextMap ps = {{"appid", "123"}, {"af_siteid", "a b"}, {"af_ad", "x"}, {"pid", ""}, {"af_cost_value", "0.0"}};
    EXPECT_EQ(sent(SendCPClickEvent, ps), "");

    ps.Add("c", "main");
    const std::string rest =
        "&af_siteid=a+b&af_ad=x&pid=kestrova&af_cost_value=0.0&c=main&af_cost_model=CPI&af_cost_currency=USD";
    // A numeric app id gets "id" in front, while a package name is used as it is. The impression
    // also carries the advertising id, which the click leaves out. The empty pid has been filled
    // with a default.
    EXPECT_EQ(sent(SendCPImpressionEvent, ps), "/shown/id123?&advertising_id=" + Profile::VID() + rest);
    ps.Set("appid", "com.game");
    EXPECT_EQ(sent(SendCPClickEvent, ps), "/tapped/com.game?" + rest);
}

TEST_F(AttributionServers, PostbacksWaitForConsent) {
    device::Script::Always("system.locale", "de_DE");
    for (const bool isAgreed : {false, true}) {
        Platform::SetIsTOSAgreed(isAgreed);
        // All the required fields are there, though mostly empty, so consent alone decides whether
        // a transfer starts.
        AttributionPostbackSender::SendCPClickEvent(
            {{"appid", "1"}, {"af_siteid", ""}, {"af_ad", ""}, {"af_cost_value", ""}, {"c", ""}});
        EXPECT_EQ(Http::TransfersInFlight(), isAgreed ? 1 : 0);
    }
}

// Writes through the pointer when the lookup ends, so the target must outlive the routine.
Routine LookUpCap(std::optional<double>* cap) { *cap = co_await AdRevenueHelper::GetECPMCap("BANNER"); }

TEST_F(AttributionServers, OnlyATimelyNumberCapsTheRevenue) {
    // A text that is no number, an error status even with a number in its body, and a server that
    // never answers all give no cap.
    const std::pair<test::LoopbackServer::Reply, std::optional<double>> cases[] = {
        {{.body = "12.5"}, 12.5}, {{.body = "plenty"}, {}}, {{.status = 500, .body = "1"}, {}}, {{.stalls = true}, {}}};
    for (const auto& [reply, expected] : cases) {
        server.On("/api/v1/ecpm_cap", reply);
        // Starts at -1, so that a routine that never wrote its result isn't taken for one that
        // found no cap.
        std::optional<double> cap = -1;
        const RoutineHandle lookUp = StartRoutine(Owner::App(), LookUpCap(&cap));
        ASSERT_TRUE(test::RunUntil([&] { return !lookUp.IsRunning(); }, 5));
        EXPECT_EQ(cap, expected);
    }
    // The query travels encrypted under the key from the fixture's settings; decrypting it shows
    // the ad type in lower case.
    EXPECT_EQ(Encryptor::Decrypt(server.Requests()[0].parameters["data"]), "platform=android&adtype=banner&geo=us");
}

}  // namespace
