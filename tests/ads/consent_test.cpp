/*
 * Walks through the consent steps as a player would, with the device's locale, system and form
 * scripted, and checks what is stored as agreed. Windows are driven by tapping controls by name.
 * The later tests cover the texts of these windows: a table gives each label its language's words,
 * a font loader gives it a matching face, and both depend on the scripted locale, which has to be
 * set before the labels are localized.
 */
#include <gtest/gtest.h>

#include "ads/consent/consent_behaviour.h"
#include "ads/consent/form/ad_sdk_cmp_consent.h"
#include "ads/consent/form/cmp_data_access.h"
#include "ads/consent/ks_consent_helper.h"
#include "ads/consent/text/find_and_localize_all_text.h"
#include "ads/consent/windows/consent_windows.h"
#include "device/base/script.h"
#include "device/consent/shared_preferences.h"
#include "engine/draw/text/face.h"
#include "engine/io/prefs.h"
#include "modules/lock/screen_lock.h"
#include "platform/platform.h"
#include "style/text.h"
#include "support/frames.h"

using namespace test;
using device::Script::Always;
using Languages::NameOf;

namespace {

void TapNamed(std::string_view name) {
    // Gives a window time to open before its control is looked up.
    RunFor(0.5f);
    const SceneObject* control = SceneObject::FindActive(name);
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_TRUE(control) << name;
    Tap(*control);
}

TEST(Consent, TheSequenceGoesOnWithoutItsWindowsAndAfterErrorsOfTheForm) {
    Always("system.locale", "de_DE");
    Always("consent.show", "error");
    CmpConsentHelper::SetCmpConsent(std::make_shared<AdSdkCmpConsent>());
    AdSdkCmpConsent::Load();
    const RoutineHandle sequence = StartRoutine(Owner::App(), KSConsentHelper::BeginAllAsync());
    // The point is that the sequence ends at all: no window templates are registered here and the
    // form answers with an error. Nothing may then count as agreed, and the screen must not stay
    // locked.
    EXPECT_TRUE(RunUntil([&] { return !sequence.IsRunning(); }));
    EXPECT_FALSE(Core::ScreenLock::IsLock() || Platform::IsTOSAgreed() || Platform::IsShownTargetingAdsAgreed());
}

TEST(Consent, AfterAnUpdateOnIosThePrePromptLeadsToTheSystemsQuestion) {
    RegisterConsentTemplates();
    Always("system.runtime", "ios");
    Always("tracking.systemVersion", "14.4.2");
    EXPECT_FALSE(KSConsentBehaviour::CanShowATT());
    // Versions are compared part by part as numbers. Read as text or as a decimal, 14.10 would
    // come before 14.4.2 and be refused as well.
    Always("tracking.systemVersion", "14.10");
    // An older installed version makes this start an update.
    Prefs::SetString("InstallVersion", "1.0.0");
    // Empty until an answer comes, so a missing answer can't pass for a refusal.
    std::optional<bool> isAllowed;
    Platform::ATTAgree.Subscribe(Owner::App(), [&](bool answer) { isAllowed = answer; });

    const RoutineHandle step = StartRoutine(Owner::App(), KSConsentHelper::BeginATTAsync());
    TapNamed("continue");
    // The first tap leaves the pre-prompt, and this one refuses the system's question.
    TapNamed("negative");
    EXPECT_TRUE(RunUntil([&] { return !step.IsRunning(); }));
    EXPECT_EQ(isAllowed, false);
}

TEST(Consent, TheFormCountsAsAgreedOnlyWhenSomeVendorIsAllowed) {
    // A lone 1 is not enough while 01 is, so looking for a 1 anywhere in the string would give the
    // wrong answer.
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
    // Checked before `save` is tapped, because the switch itself has to store the choice.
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
    // A label that holds only a space is left as it is, though its key has a text.
    blank.SetText(" ");
    // Adding the component localizes the labels at once; no frame runs before the checks.
    root.Add<FindAndLocalizeAllText>();
    EXPECT_EQ(both.Text(), "やあ\nKestrova");
    EXPECT_EQ(english.Text(), "Only");
    EXPECT_EQ(blank.Text(), " ");
}

TEST(Consent, ChineseJapaneseAndKoreanTextsTakeTheirRegionsFaceAndOthersTheGamesType) {
    using enum SystemLanguage;
    const struct {
        SystemLanguage language;
        const char* family;
        bool isBoldHeavier;
    } cases[] = {{Chinese, "Noto Sans CJK SC", false},   {ChineseSimplified, "Noto Sans CJK SC", false},
                 {Japanese, "Noto Sans CJK JP", false},  {Korean, "Noto Sans CJK KR", false},
                 {ChineseTraditional, "M PLUS 2", true}, {German, "M PLUS 2", true}};
    for (const auto& c : cases) {
        const KSConsentFontLoader loader(c.language);
        ASSERT_TRUE(loader.DefaultAsset && loader.BoldAsset && loader.OutlineMaterial) << NameOf(c.language);
        EXPECT_EQ(loader.DefaultAsset->MainFace().FamilyName(), c.family) << NameOf(c.language);
        EXPECT_EQ(loader.BoldAsset->MainFace().FamilyName(), c.family) << NameOf(c.language);
        // Compares the assets themselves: where one face serves both weights, the loader gives the
        // same asset twice.
        EXPECT_EQ(loader.BoldAsset != loader.DefaultAsset, c.isBoldHeavier) << NameOf(c.language);
        EXPECT_GT(loader.OutlineMaterial->outlineWidth, 0) << NameOf(c.language);
    }
}

TEST(Consent, AWindowsLabelsKeepTheirLanguagesFontsUntilItCloses) {
    Always("system.locale", "ko_KR");
    PutResource("KSConsentLocalization", R"([{"key": "Language", "values": ["English", "Korean"]},
        {"key": "text", "values": ["Hello", "안녕"]}, {"key": "english", "values": ["Only", ""]}])");
    SceneObject& root = Stage();
    TextStyle outlined;
    outlined.outlineWidth = 0.05f;
    outlined.outlineColor = Color::White();
    const Label &plain = AddLocalizedLabel(root, "text", {}, style::Body()),
                &heavy = AddLocalizedLabel(root, "text", {}, style::Title()),
                &outline = AddLocalizedLabel(root, "text", {}, outlined),
                &english = AddLocalizedLabel(root, "english", {}, style::Title());
    auto& texts = root.Add<FindAndLocalizeAllText>();
    const KSConsentFontLoader &korean = *texts.fontLoader, &latin = *texts.englishFontLoader;

    EXPECT_EQ(plain.Style().font, korean.DefaultAsset->Name());
    EXPECT_EQ(heavy.Style().font, korean.BoldAsset->Name());
    // The outlined style asks for no weight, yet its label takes the bold asset, and the
    // material's outline replaces the 0.05 and white set above.
    EXPECT_EQ(outline.Style().font, korean.BoldAsset->Name());
    EXPECT_EQ(outline.Style().outlineWidth, korean.OutlineMaterial->outlineWidth);
    EXPECT_EQ(outline.Style().outlineColor, korean.OutlineMaterial->outlineColor);
    EXPECT_EQ(english.Style().font, latin.BoldAsset->Name());
    EXPECT_EQ(english.Style().outlineWidth, 0);

    // Chinese, Japanese and Korean write bold and regular texts in one face, but a label keeps its weight for others.
    auto& manager = texts.customLocalizationManager;
    manager.ChangeLanguage(SystemLanguage::English);
    EXPECT_EQ(plain.Style().font, latin.DefaultAsset->Name());
    EXPECT_EQ(heavy.Style().font, latin.BoldAsset->Name());
    EXPECT_EQ(english.Style().font, latin.BoldAsset->Name());
    manager.ChangeLanguage(SystemLanguage::Korean);

    // Watches the font without keeping it alive, so the checks below show who else holds it.
    const std::weak_ptr<const Font> shown = korean.DefaultAsset;
    Font::UnloadUnused();
    RunFrames(2);
    EXPECT_FALSE(shown.expired());
    // This ends the life of the loaders behind `korean` and `latin`, so only the weak pointer may
    // be used from here on.
    root.Destroy();
    RunFrames(2);
    EXPECT_TRUE(shown.expired());
}

}  // namespace
