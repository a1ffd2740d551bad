/*
 * Checks how labels measure, wrap, shrink and draw their text, and how long the fonts and glyphs
 * behind them live. The measuring tests build labels on their own and compare widths with one
 * another, so they need no exact metrics of the font. The drawing tests put labels on the stage
 * and look at captured pixels. The last three work on state that labels share, the loaded fonts
 * and the pages of the glyph atlas, where the order of releasing, running frames and capturing
 * decides the result.
 */
#include "engine/draw/label.h"

#include "canvas.h"
#include "engine/draw/renderer.h"
#include "engine/draw/text/face.h"
#include "engine/draw/text/glyph_atlas.h"

using namespace test;

namespace {

float WidthOf(std::string text, TextStyle style = {}) { return Label(std::move(text), style).RenderedWidth(); }

// Counts exact matches only, so the blended pixels at the edges of letters are left out. It looks
// at the 120 rows around the middle, which the shot must have, as a pixel outside an image throws.
int CountPixels(const Image& shot, Color color) {
    int count = 0;
    for (int y = shot.Height() / 2 - 60; y < shot.Height() / 2 + 60; ++y)
        for (int x = 0; x < shot.Width(); ++x) count += shot.Pixel(x, y) == color;
    return count;
}

}  // namespace

using Labels = Canvas;

TEST_F(Labels, WidthFollowsKerningSpacingAndTags) {
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 0.01f);
    EXPECT_LT(WidthOf("To"), WidthOf("T") + WidthOf("o") - 0.01f);
    // The spacing widens the three letters by 0.1 in all, not by 0.1 for each of them.
    EXPECT_NEAR(WidthOf("HHH", {.letterSpacing = 0.1f}), WidthOf("HHH") + 0.1f, 1e-4f);
    // Two letters at half size are as wide as one whole letter, so the text measures two in all.
    EXPECT_NEAR(WidthOf("<size=50%>HH</size>H"), WidthOf("HH"), 1e-4f);
    EXPECT_GT(WidthOf("<b>H</b>"), WidthOf("H"));
    EXPECT_GT(WidthOf("H<sprite=\"white\">"), WidthOf("H") + 0.4f);
    EXPECT_EQ(WidthOf(""), 0);
}

TEST_F(Labels, OnlyWellFormedTagsAreTakenOut) {
    // Tags may overlap or close what was never opened and are still taken out. A lone bracket, a
    // colour by name or a size that is no number stays in the text as written.
    const std::pair<const char*, const char*> cases[] = {{"<b>a<color=#FF0000>b</b>c</color></u>", "abc"},
                                                         {"1 < 2 <b>and</b> 3 > 2", "1 < 2 and 3 > 2"},
                                                         {"<color=red><size=x%><i><", "<color=red><size=x%><i><"}};
    for (const auto& [text, plain] : cases) EXPECT_EQ(Label(text).PlainText(), plain);
    EXPECT_EQ(Label("<b>", {.isRich = false}).PlainText(), "<b>");
}

TEST_F(Labels, WrapAtWordsAndCutOnlyWhatIsTooLong) {
    // The limit is exactly the width of "one two", so that text must still fit on one line. The
    // empty line between two breaks counts, the spaces at a wrap take no width, and a word that is
    // too long is cut. The Japanese text has no spaces and may break between its characters.
    const float width = WidthOf("one two");
    const std::pair<const char*, int> cases[] = {{"one two", 1},       {"one two one two", 2}, {"one\n\ntwo", 3},
                                                 {"one two   one", 2}, {"onetwoonetwoone", 3}, {"あいうえおか", 2}};
    for (const auto& [text, lines] : cases) {
        const Label label(text, {.wrapWidth = width});
        EXPECT_EQ(label.LineCount(), lines) << text;
        EXPECT_LE(label.RenderedWidth(), width + 1e-3f) << text;
    }
}

TEST_F(Labels, ShrinkToFitButNeverGrow) {
    // A height of 0 sets no limit, so the width alone decides here.
    EXPECT_NEAR(WidthOf("A rather long title", {.fitWithin = {2, 0}}), 2, 1e-3f);
    EXPECT_EQ(WidthOf("A", {.fitWithin = {2, 2}}), WidthOf("A"));

    const Label wrapped("Several words that need more room than they are given",
                        {.wrapWidth = 4, .fitWithin = {4, 1.5f}});
    EXPECT_LE(wrapped.RenderedHeight(), 1.501f);
    // The lower bounds catch text that shrinks too far: it has to use more than 1.2 of the 1.5
    // units of height and more than 3 of the 4 units of width.
    EXPECT_GT(wrapped.RenderedHeight(), 1.2f);
    EXPECT_GT(wrapped.RenderedWidth(), 3);
}

TEST_F(Labels, LinksAreFoundWhereTheyStand) {
    const auto& label = Put<Label>({1, 2}, "Read\n<link=\"terms\">the terms</link> now",
                                   TextStyle{.align = TextAlign::Left, .baseline = TextBaseline::Top});
    // The label's top left corner is at (1, 2). One unit below the top is the second line, where
    // the link is, while 0.3 below it is still "Read". The last point is on the link's line but
    // just past its end.
    EXPECT_EQ(label.LinkAt({1.5f, 1}), "terms");
    EXPECT_EQ(label.LinkAt({1.5f, 1.7f}), std::nullopt);
    EXPECT_EQ(label.LinkAt({1.1f + WidthOf("the terms "), 1}), std::nullopt);
}

TEST_F(Labels, ACapitalIsCentredWithinItsOutlineAboveItsShadow) {
    Put<Label>({}, "I",
               TextStyle{.size = 4,
                         .color = kRed,
                         .outlineWidth = 0.1f,
                         .outlineColor = kGreen,
                         .shadowOffset = {0, -0.2f},
                         .shadowColor = kBlue});
    // Equal heights above and below the middle have equal colours, which shows that the capital
    // itself is centred. The outline ends before 1.95, so a shadow moved by 0.2 units would end
    // before -2.15. Blue at -2.3 means that the offset counts for more than that at size 4.
    ExpectColors({{{0, 1.4f}, kRed},
                  {{0, -1.4f}, kRed},
                  {{0, 1.52f}, kGreen},
                  {{0, -1.52f}, kGreen},
                  {{0.5f, 0}, kGreen},
                  {{0, 1.95f}, kBlack},
                  {{0, -2.3f}, kBlue},
                  {{1, 0}, kBlack}});
}

TEST_F(Labels, OtherScriptsAndEmojiComeFromTheSystemsFonts) {
    // This code point is in a private use area of Unicode, so the shot shows what is drawn for a
    // character without a glyph. The characters below must look different from it.
    auto& label = Put<Label>({}, "\U000F1234", TextStyle{.size = 2});
    const Image missing = Capture::Window();
    for (const char* text : {"한", "語", "★"}) {
        label.SetText(text);
        const Image shot = Capture::Window();
        EXPECT_GT(CountPixels(shot, kWhite), 500) << text;
        EXPECT_TRUE(shot.Bytes() != missing.Bytes()) << text;
    }
    label.SetText("🍎");
    const Color apple = ColorAt(Capture::Window(), {0, -0.2f});
    EXPECT_GT(apple.r, apple.b + 0.4f);
}

TEST_F(Labels, ALoadedFontGoesOnceNoLabelShowsItAndNothingHoldsIt) {
    auto korean = Font::Load("sans-cjk#1");
    ASSERT_TRUE(korean);
    EXPECT_EQ(korean->MainFace().FamilyName(), "Noto Sans CJK KR");
    // Weak pointers watch the fonts without keeping them loaded, so they can tell later whether a
    // font has gone.
    const std::weak_ptr<const Font> loaded = korean, found = Font::Load("sans-cjk#0");
    Font::Find("sans-cjk#0");
    auto& label = Put<Label>({}, "한글", TextStyle{.size = 2});
    label.SetFont(*korean);
    auto& own = Put<Label>({0, 3}, "Own");
    const Image shown = Capture::Window();
    // Where the glyph's picture starts on its page, to compare its place before and after the font
    // was unloaded.
    const auto roomOf = [](const Font& font) {
        return engine::GlyphAtlas::PictureOf({&font.MainFace(), font.MainFace().GlyphOf(U'글')}).picture.uvOrigin;
    };
    const Vec2 room = roomOf(*korean);
    const std::weak_ptr<const Font> ownFont = Font::Load(own.Style().font);

    // The label still shows the font after the last pointer here is dropped, so unloading must
    // pass it over. It may go once the label is destroyed as well.
    korean.reset();
    Font::UnloadUnused();
    RunFrames();
    EXPECT_FALSE(loaded.expired());
    label.Object().Destroy();
    own.Object().Destroy();
    Font::UnloadUnused();
    RunFrames();
    EXPECT_TRUE(loaded.expired());
    // Found, or opened first for a label, a font is one of the game's own.
    EXPECT_FALSE(found.expired());
    EXPECT_FALSE(ownFont.expired());

    // Its glyphs went with it, and come back as they were, in the room on the pages that they gave back.
    korean = Font::Load("sans-cjk#1");
    Put<Label>({}, "한글", TextStyle{.size = 2}).SetFont(*korean);
    Put<Label>({0, 3}, "Own");
    EXPECT_TRUE(Capture::Window().Bytes() == shown.Bytes());
    EXPECT_EQ(roomOf(*korean), room);
}

TEST_F(Labels, ALoadedFontStaysWhileTheHelpersMakeGlyphsOfAStageToBeShown) {
    // Draws once before the stage is hidden, so that the graphics context exists when the
    // foresight begins.
    Capture::Window();
    stage.SetActive(false);
    auto korean = Font::Load("sans-cjk#1");
    auto& label = Put<Label>({}, "한국어 글자", TextStyle{.size = 1});
    label.SetFont(*korean);
    const std::weak_ptr<const Font> loaded = korean;
    engine::Foresee(*stage.Find("cam")->Get<Camera>());

    label.Object().Destroy();
    korean.reset();
    Font::UnloadUnused();
    RunFrames();
    Capture::Window();
    // Neither a label nor a pointer in this test holds the font now, so it is the foresight of the
    // hidden stage that keeps it.
    EXPECT_FALSE(loaded.expired());
    stage.SetActive(true);
    Capture::Window();
    RunFrames();
    // The font goes after the stage was shown, without a second call to UnloadUnused.
    EXPECT_TRUE(loaded.expired());
}

TEST_F(Labels, GlyphsMadeTogetherLookAsWhenMadeOneByOne) {
    auto& label = Put<Label>({}, "Wavy Quiz 08", TextStyle{.size = 1.5f, .outlineWidth = 0.1f, .outlineColor = kGreen});
    const Image together = Capture::Window();

    // Without emptying the pages, the glyphs made together would be used again and the comparison
    // would prove nothing.
    engine::GlyphAtlas::ReleasePages();
    for (const char letter : std::string("Wavy Quiz 08")) {
        label.SetText(std::string(1, letter));
        Capture::Window();
    }
    label.SetText("Wavy Quiz 08");
    EXPECT_TRUE(Capture::Window().Bytes() == together.Bytes());
    // Two blank shots would be equal too, so this makes sure that text was drawn.
    EXPECT_GT(CountPixels(together, kWhite), 300);

    // Together again, once the faces that the helpers opened the first time have been closed.
    engine::GlyphAtlas::ReleasePages();
    // The same characters in another order, so the glyphs are asked for in a different sequence
    // than in the first shot.
    label.SetText("Quiz Wavy 80");
    Capture::Window();
    engine::GlyphAtlas::ReleasePages();
    label.SetText("Wavy Quiz 08");
    EXPECT_TRUE(Capture::Window().Bytes() == together.Bytes());
}
