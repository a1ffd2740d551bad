#include <gtest/gtest.h>

#include "ads/consent/consent_behaviour.h"
#include "ads/consent/form/ad_sdk_cmp_consent.h"
#include "ads/consent/form/cmp_data_access.h"
#include "ads/consent/ks_consent_helper.h"
#include "ads/consent/text/find_and_localize_all_text.h"
#include "ads/consent/windows/consent_windows.h"
#include "device/base/script.h"
#include "device/consent/shared_preferences.h"
#include "engine/io/prefs.h"
#include "modules/lock/screen_lock.h"
#include "platform/platform.h"
#include "support/frames.h"

using namespace test;
using device::Script::Always;

namespace {

void TapNamed(std::string_view name) {
    RunFor(0.5f);
    const SceneObject* control = SceneObject::FindActive(name);
    ASSERT_TRUE(control) << name;
    Tap(*control);
}

TEST(Consent, TheSequenceGoesOnWithoutItsWindowsAndAfterErrorsOfTheForm) {
    Always("system.locale", "de_DE");
    Always("consent.show", "error");
    CmpConsentHelper::SetCmpConsent(std::make_shared<AdSdkCmpConsent>());
    AdSdkCmpConsent::Load();
    const RoutineHandle sequence = StartRoutine(Owner::App(), KSConsentHelper::BeginAllAsync());
    EXPECT_TRUE(RunUntil([&] { return !sequence.IsRunning(); }));
    EXPECT_FALSE(Core::ScreenLock::IsLock() || Platform::IsTOSAgreed() || Platform::IsShownTargetingAdsAgreed());
}

TEST(Consent, AfterAnUpdateOnIosThePrePromptLeadsToTheSystemsQuestion) {
    RegisterConsentTemplates();
    Always("system.runtime", "ios");
    Always("tracking.systemVersion", "14.4.2");
    EXPECT_FALSE(KSConsentBehaviour::CanShowATT());
    Always("tracking.systemVersion", "14.10");
    Prefs::SetString("InstallVersion", "1.0.0");
    std::optional<bool> isAllowed;
    Platform::ATTAgree.Subscribe(Owner::App(), [&](bool answer) { isAllowed = answer; });

    const RoutineHandle step = StartRoutine(Owner::App(), KSConsentHelper::BeginATTAsync());
    TapNamed("continue");
    TapNamed("negative");
    EXPECT_TRUE(RunUntil([&] { return !step.IsRunning(); }));
    EXPECT_EQ(isAllowed, false);
}

TEST(Consent, TheFormCountsAsAgreedOnlyWhenSomeVendorIsAllowed) {
    const std::pair<const char*, bool> cases[] = {{"", false}, {"1", false}, {"00", false}, {"01", true}};
    for (const auto& [vendors, isAgreed] : cases) {
        ASSERT_TRUE(device::SharedPreferences::OpenDefault().Put({{"IABTCF_VendorConsents", vendors}}));
        EXPECT_EQ(CMPDataAccess::IsAgreed(), isAgreed) << vendors;
    }
}

TEST(Consent, TheTargetingWindowStoresEveryChangeAtOnce) {
    RegisterConsentTemplates();
    KSConsentBehaviour::Instance().ShowWindow(KSConsentBehaviour::WindowType::TargetingAds);
    TapNamed("targetingAds");
    EXPECT_TRUE(Platform::IsTargetingAdsAgreed());
    TapNamed("save");
    EXPECT_FALSE(SceneObject::FindActive("ConsentTargetingAds"));
}

TEST(Consent, LabelsTakeTheDevicesLanguageOrElseEnglish) {
    Always("system.locale", "ja_JP");
    PutResource("KSConsentLocalization", R"([{"key": "Language", "values": ["English", "Japanese"]},
        {"key": "both", "values": ["Hello", "やあ\\n{0}"]}, {"key": "english", "values": ["Only", ""]}])");
    SceneObject& root = Stage();
    const Label &both = AddLocalizedLabel(root, "both", {}, {}), &english = AddLocalizedLabel(root, "english", {}, {});
    Label& blank = AddLocalizedLabel(root, "both", {}, {});
    blank.SetText(" ");
    root.Add<FindAndLocalizeAllText>();
    EXPECT_EQ(both.Text(), "やあ\nKestrova");
    EXPECT_EQ(english.Text(), "Only");
    EXPECT_EQ(blank.Text(), " ");
}

}  // namespace
