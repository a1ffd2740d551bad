#include <gmock/gmock.h>

#include "device/base/script.h"
#include "engine/draw/label.h"
#include "engine/io/prefs.h"
#include "engine/loop/application.h"
#include "engine/tasks/waits.h"
#include "engine/time/clock.h"
#include "platform/application_util.h"
#include "platform/platform.h"
#include "platform/profile.h"
#include "platform/publisher_transfer.h"
#include "support/frames.h"

namespace {

using testing::ElementsAre, testing::FloatEq, testing::Pointwise;

struct Context final : IModuleContext {
    explicit Context(Action onInitialize) : onInitialize(std::move(onInitialize)) { Module::AddModuleContext(*this); }
    void Initialize() override { onInitialize(); }

    Action onInitialize;
};

TEST(PlatformStartUp, RunsItsStepsInOrderAndWaitsForTheLast) {
    device::Script::Always("system.locale", "pt_BR.UTF-8");
    Prefs::SetString("TOS_Agreed", "yes");
    std::vector<std::string> steps;
    Platform::OnCompleteInitialize.Add("Test.Complete", [&](Progress) {
        steps.push_back("complete");
        return Delay(0.05f);
    });
    Profile::OnCompleteSetUserLv.Subscribe(Owner::App(), [&] { steps.push_back("profile"); });
    Context first([&] { steps.push_back("first"); }), second([&] { steps.push_back("second"); });
    Platform::InitBAAS.Subscribe(Owner::App(), [&] { steps.push_back("backend"); });
    Platform::OnChangeConsentAgree.Add("Test.Consent", [&](Platform::CONSENT type, bool isAgree) {
        steps.push_back(std::string(type == Platform::CONSENT::TOS_Agreed ? "terms" : "ads") + (isAgree ? "+" : "-"));
    });

    std::vector<float> sixths;
    StartRoutine(Owner::App(), Platform::InitAsync([&](float done) { sixths.push_back(done * 6); }));
    EXPECT_THAT(steps, ElementsAre("terms+", "ads-", "backend", "first", "second", "profile", "complete"));
    EXPECT_THAT(sixths, Pointwise(FloatEq(), std::vector<float>{1, 1.5, 2, 2, 3, 3.5, 4, 5}));
    EXPECT_FALSE(Platform::IsInitialized());
    EXPECT_TRUE(test::RunUntil(Platform::IsInitialized));
}

TEST(PlatformStartUp, AFailingContextEndsIt) {
    Context broken([] { throw std::runtime_error("broken"); }), next([] { FAIL(); });
    StartRoutine(Owner::App(), Platform::InitAsync());
    test::RunFrames(5);
    EXPECT_FALSE(Platform::IsInitialized());
    EXPECT_FALSE(Prefs::HasKey("Profile.userLv"));
}

TEST(Consent, AnOlderAgreementHoldsUntilThePublisherChanges) {
    Prefs::SetInt("GDPR_Agreed", 1);
    Prefs::SetString("TOS_Agreed", "no");
    PublisherTransfer::Init();
    EXPECT_TRUE(Platform::IsTOSAgreed());
    EXPECT_EQ(Prefs::GetInt("KS_TermsAgree"), 1);

    Prefs::SetString("publishertransfer_before_publisher_key", "brommel");
    PublisherTransfer::Init();
    EXPECT_FALSE(Platform::IsTOSAgreed());
    EXPECT_EQ(Prefs::GetString("Targeting_Ads_Agreed"), "no");

    Platform::SetIsTOSAgreed(true);
    PublisherTransfer::Init();
    EXPECT_TRUE(Platform::IsTOSAgreed());
}

TEST(Consent, TheFirstAgreementsTimeIsKeptUntilItIsWithdrawn) {
    Platform::SetIsTargetingAdsAgreed(true);
    Clock::Set(DateTime(2026, 4, 1));
    Platform::SetIsTargetingAdsAgreed(true);
    EXPECT_EQ(Platform::GetTargetingAdsAgreedTime(), "03/10/2026 12:00:00");
    Platform::SetIsTargetingAdsAgreed(false);
    EXPECT_EQ(Platform::GetTargetingAdsAgreedTime(), "");
}

TEST(PlatformContext, ARecoverPointHoldsBackOneResume) {
    ApplicationEventHelper::Initialize();
    PlatformContext context;
    context.Initialize();
    EXPECT_TRUE(context.isFirstRun);
    EXPECT_EQ(Prefs::GetString("installed"), "2026-03-10 12:00:00");
    EXPECT_FALSE(Prefs::HasKey("lastPlayed"));

    int returns = 0;
    Platform::OnEnterFromApplicationPause.Subscribe(Owner::App(), [&] { ++returns; });
    Platform::SetRecoverPoint("videoad");
    for (const int expected : {0, 1}) {
        Application::ReportPause(true);
        Application::ReportPause(false);
        EXPECT_EQ(returns, expected);
    }
    EXPECT_EQ(Prefs::GetString("lastPlayed"), "2026-03-10 12:00:00");

    test::RunFor(4.5f);
    EXPECT_EQ(Profile::FPS(), 60);
}

TEST(PlatformContext, OldDatesAreMigratedOnceAndUnreadableOnesBecomeNow) {
    Prefs::SetString("lastPlayed", "5/6/2024 7:08:09 PM");
    Prefs::SetString("installed", "some day");
    PlatformContext second, third;
    second.Initialize();
    EXPECT_FALSE(second.isFirstRun);
    EXPECT_EQ(Prefs::GetString("lastPlayed"), "2024-05-06 19:08:09");
    EXPECT_EQ(second.installed, Clock::UtcNow());

    Prefs::SetString("lastPlayed", "5/6/2024");
    third.Initialize();
    EXPECT_EQ(third.lastPlayed, Clock::UtcNow());
}

TEST(PlatformContext, ABrokenConfigurationIsEmptyAndCostsNoConsent) {
    test::PutResource("vantorplatform.configuration", R"({"bundle": "a.b", "storeType": "Corner"})");
    Prefs::SetString("publishertransfer_before_publisher_key", "kestrova");
    Platform::SetIsTOSAgreed(true);
    PublisherTransfer::Init();
    EXPECT_EQ(PlatformContext::AppID(), "");
    EXPECT_TRUE(ApplicationUtil::HasNotStore());
    EXPECT_TRUE(Platform::IsTOSAgreed());
    EXPECT_EQ(test::Logged("PlatformContext.ConfigurationTable::exception: "), 1);
}

struct Listener final : IApplicationEventListener {
    Listener(int order, Action onPause) : order(order), onPause(std::move(onPause)) {
        ApplicationEventHelper::AddListener(*this);
    }
    int CallbackOrder() const override { return order; }
    void OnPauseChanged(bool) override { onPause(); }

    int order;
    Action onPause;
};

TEST(ApplicationEvents, ListenersAreCalledByOrderAndMayLeaveMeanwhile) {
    ApplicationEventHelper::Initialize();
    std::string calls;
    Listener last(32, [&] { calls += "z"; });
    auto doomed = std::make_unique<Listener>(9, [&] { calls += "!"; });
    Listener leaving(5, [&] {
        calls += "b";
        ApplicationEventHelper::RemoveListener(leaving);
        doomed.reset();
    });
    Listener first(0, [&] { calls += "a"; });
    ApplicationEventHelper::AddListener(first);

    Application::ReportPause(true);
    Application::ReportPause(false);
    EXPECT_EQ(calls, "abzaz");
}

TEST(PlatformContext, EchoesTouchesAndShowsItsCornerForOneFrame) {
    Profile::SetUserLv(Profile::ECHO_INPUT | Profile::LOG_LOCAL);
    PlatformContext context;
    context.Initialize();
    test::Tap(Vec2(0));
    EXPECT_EQ(test::Logged("EI] Began (270,480)"), 1);
    EXPECT_EQ(test::Logged("EI] Ended (270,480)"), 1);

    context.DrawGUI();
    EXPECT_EQ(SceneObject::FindAll<Label>().at(1)->Text(), "TimeScale : 1.0");
    test::RunFrames(2);
    EXPECT_TRUE(SceneObject::FindAll<Label>().empty());
}

}  // namespace
