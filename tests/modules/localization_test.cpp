/*
 * Covers translated text, fonts and sprites together with the resource caches behind them. The
 * tests put JSON or CSV resources in place, script the device's locale where it matters, then
 * initialize the helpers and read what the components show. Resources have to be there before
 * initialization, and later language changes reach the components that are active.
 */
#include <gtest/gtest.h>

#include "device/base/script.h"
#include "engine/draw/sprite.h"
#include "engine/io/prefs.h"
#include "modules/caches/cache_helpers.h"
#include "modules/localization/locale.h"
#include "modules/localization/localization_helper.h"
#include "modules/localization/localized_components.h"
#include "support/frames.h"

namespace {

using namespace VantorModule::ResourceCacheSystem;
using FontAssetCacheSystem::FontAssetCacheHelper;
using enum SystemLanguage;

TEST(Localization, FallsBackOnEnglishAndThenOnTheKey) {
    LocalizationString table;
    // Columns are named by language or by enum number, so "23" is Korean, and the unrecognised
    // "Klingon" becomes Unknown. A value without a column, like "spare", is dropped.
    table.LoadStringInfosFromJson(R"([{"key": "Language", "values": ["English", "23", "Klingon"]},
        {"key": "hi", "values": ["Hi", "안녕", "nuqneH", "spare"]}, {"key": "hi", "values": ["Again"]}])");
    EXPECT_EQ(table.GetString(Korean, "hi"), "안녕");
    EXPECT_EQ(table.GetString(Unknown, "hi"), "nuqneH");
    EXPECT_EQ(table.GetString(French, "hi"), "Hi");
    // TryGetString looks only in the language asked for, while GetString goes on to English and
    // finally returns the key itself.
    EXPECT_EQ(table.TryGetString(French, "hi"), std::nullopt);
    EXPECT_EQ(table.GetString(French, "bye"), "bye");
    // The second "hi" row is reported and the first one kept. It has a single value, so there is a
    // single entry in the log.
    EXPECT_EQ(test::Logged("exception: stringKey: '[English, hi]'"), 1);
}

TEST(Localization, ALabelFollowsTheLanguageWhileActive) {
    device::Script::Always("system.locale", "ko_KR");
    test::PutResource("Localization/look.json", R"({"type": "MaterialCacheInfo",
        "materials": [{"name": "glow", "outlineWidth": 0.25}]})");
    // The raw literal keeps both backslashes and JSON reduces them to one, so the table holds a
    // backslash followed by an n. The label shows this as a real line break.
    test::PutResource("Localization/test.json", R"([{"key": "Language", "values": ["English", "Korean"]},
        {"key": "title", "values": ["A\\nB", "제목"]}, {"key": "face", "values": ["regular", "black"]}])");
    FontAssetCacheHelper::InitializeOnLoad();
    LocalizationHelper::Initialize();
    // The manager cannot be replaced once the helper has been initialized.
    EXPECT_THROW(LocalizationHelper::SetManager(nullptr), LocalizationHelperInitializedException);

    Label& label = test::Stage().AddChild("title").Add<Label>();
    // No key is set, so the object's name, "title", serves as the key.
    auto& text = label.Object().Add<LocalizationText>();
    EXPECT_EQ(label.Text(), "제목");
    // A language detected from the device is not stored as if the user had chosen it.
    EXPECT_FALSE(Prefs::HasKey("VANTORMODULE_LOCALIZATION_LANGUAGE"));

    // The font key is looked up in the table like any text and gives "regular" in English. Both
    // keys are set after set-up and take effect with the language change.
    text.fontKey = "face";
    text.fontMaterialKey = "glow";
    LocalizationHelper::ChangeLanguage(English);
    EXPECT_EQ(label.Text(), "A\nB");
    EXPECT_EQ(label.Style().font, "regular");
    EXPECT_EQ(label.Style().outlineWidth, 0.25f);
    EXPECT_EQ(LoadOnlyLocalizationManager().GetLanguage(), English);
    EXPECT_EQ(test::Logged("ChangeLocale to"), 0);

    label.SetActive(false);
    LocalizationHelper::ChangeLanguage(Korean);
    // An inactive label is not updated and keeps its English text.
    EXPECT_EQ(label.Text(), "A\nB");
}

TEST(Locale, ReadsTheDevicesRowOrElseTheLast) {
    device::Script::Always("system.locale", "de_DE");
    // The blank line ends the table, so the DE row is never reached and the last row before it,
    // SE, is used. That row has no value for "two", which comes back as the key and is logged.
    test::PutResource("other", ",one,two\nEN,1,2\nSE,ett\n\nDE,eins,zwei");
    EXPECT_EQ(Locale::GetString("Cancel"), "Abbrechen");
    EXPECT_TRUE(Locale::LoadStringTable("other"));
    EXPECT_EQ(Locale::GetString("one") + Locale::GetString("two"), "etttwo");
    EXPECT_EQ(test::Logged("Miss match Locale String Table : two"), 1);

    LocaleString word;
    word.SetAll("tree");
    word.Set("DE", "Baum");
    EXPECT_EQ(word.ToString(), "Baum");
}

TEST(Caches, SpritesFoundInAnAtlasLeaveWithIt) {
    EXPECT_EQ(SpriteCacheHelper::Get("leaf"), nullptr);
    const SpriteCacheScriptable forest{.atlases = {{"forest", {"leaf", "moss"}}}};
    // "moss" is listed both in the atlas and on its own, which is allowed, while the same atlas
    // given twice below is a duplicate key.
    SpriteCacheHelper::InitializeManually({forest, {.sprites = {{"moss"}}}});
    EXPECT_THROW(SpriteCacheHelper::InitializeManually({forest, forest}), DuplicateKey);
    EXPECT_TRUE(SpriteCacheHelper::Get("leaf") && SpriteCacheHelper::Get("moss"));

    SpriteCacheHelper::RemoveSpriteCacheScriptable(forest);
    EXPECT_EQ(SpriteCacheHelper::Get("leaf"), nullptr);
    // The separate entry keeps "moss" available after the atlas has gone.
    EXPECT_NE(SpriteCacheHelper::Get("moss"), nullptr);
}

TEST(Caches, LoadOneAFrameAndFontsOnlyWhenAllowed) {
    test::PutResource("GUIStyleCacheScriptable",
                      R"({"guiStyles": [null, {"name": "note", "textColor": "#FF000000"}]})");
    test::PutResource("vantormodule.configuration", R"({"autoLoadFontAsset": false})");
    std::vector<float> reports;
    StartRoutine(Owner::App(), ResourcesCacheHelper::InitializeAsync([&](float done) { reports.push_back(done); }));
    // The first report arrives while the routine is being started; the others follow one per
    // frame.
    EXPECT_EQ(reports.size(), 1u);
    test::RunFrames(3);
    EXPECT_EQ(reports, (std::vector{0.33f, 0.66f, 1.f}));
    // The null entry in the list is skipped. Alpha is the last pair of digits in the colour, so
    // this is a fully transparent red.
    EXPECT_EQ(GUIStyleCacheHelper::Get("note")->text.color, (Color{1, 0, 0, 0}));

    FontAssetCacheHelper::InitializeOnLoad();
    // The configuration forbids loading on start, so neither manager may exist.
    EXPECT_FALSE(FontAssetCacheHelper::manager || MaterialCacheHelper::manager);
}

TEST(Localization, ASpriteFollowsTheLanguage) {
    test::PutResource("Localization/art.json", R"({"type": "SpriteCacheInfo", "sprites": ["spinner", "coin_1"]})");
    test::PutResource("Localization/test.json", R"([{"key": "Language", "values": ["English", "Korean"]},
        {"key": "spinner", "values": ["spinner", "coin_1"]}])");
    LocalizationHelper::Initialize();
    Sprite& sprite = test::Stage().AddChild("picture").Add<Sprite>("spinner");
    // The key here is the name of the sprite first shown, "spinner", not the object's name,
    // "picture".
    sprite.Object().Add<LocalizationSpriteRenderer>();
    LocalizationHelper::ChangeLanguage(Korean);
    EXPECT_EQ(sprite.SpriteName(), "coin_1");
}

}  // namespace
