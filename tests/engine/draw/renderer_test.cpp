/*
 * Checks what the renderer puts on the screen and how much work it does for it. Most tests build a
 * small scene, capture it and compare the colours at chosen points, often just inside and just
 * outside an expected edge. Others count draw calls or ask whether a frame was drawn at all. The
 * last two hide the stage, have its pictures and glyphs prepared with Foresee while other frames
 * are drawn, and then show it.
 */
#include "engine/draw/renderer.h"

#include <fmt/format.h>

#include "canvas.h"
#include "engine/base/steps.h"
#include "engine/draw/label.h"
#include "engine/draw/paint/atlas.h"
#include "engine/draw/sprite.h"
#include "engine/draw/text/glyph_atlas.h"
#include "engine/draw/texture.h"
#include "engine/draw/veil.h"
#include "engine/scene/clip.h"

using namespace test;

using Rendering = Canvas;

TEST_F(Rendering, OrderIsCameraThenSortingOrderThenDepthThenTree) {
    // In each pair green has to end up on top for one reason, with the weaker rules against it.
    // Here the lower z wins although green was put first. At x = 2 the sorting order beats depth,
    // and at x = 4 the stage above beats both depth and order of creation.
    Put<Sprite>({0, 0, -1}, "white", Vec2(1), kGreen);
    Put<Sprite>({0, 0, 0}, "white", Vec2(1), kRed);
    Put<Sprite>({2, 0, 5}, "white", Vec2(1), kGreen).sortingOrder = 1;
    Put<Sprite>({2, 0, 0}, "white", Vec2(1), kRed);
    Stage(1).AddChild("above", {4, 0, 9}).Add<Sprite>("white", Vec2(1), kGreen);
    Put<Sprite>({4, 0, -9}, "white", Vec2(1), kRed);
    // The last must not join the first one's batch, past the mesh between them.
    Put<Sprite>({-2, 0}, "white", Vec2(1), kRed);
    Put<MeshDrawer>({-2, 0}, Mesh::Quad(Rect::Around({}, Vec2(1))));
    Put<Sprite>({-2, 0}, "white", Vec2(1), kGreen);
    Put<Sprite>({-4, 0}, "white").SetActive(false);

    ExpectColors({{{0, 0}, kGreen}, {{2, 0}, kGreen}, {{4, 0}, kGreen}, {{-2, 0}, kGreen}, {{-4, 0}, kBlack}});
}

TEST_F(Rendering, ClipsNestAndLeaveOthersAlone) {
    // The outer clip reaches from -1 to 3 in both directions in the world. The inner one starts at
    // x = 1, so x from 1 to 3 and y from -1 to 3 are left for the red sprite. The points are 0.05
    // to either side of these edges.
    auto& outer = Put<Clip>({1, 1}, Rect{{-2, -2}, {2, 2}});
    auto& inner = outer.Object().AddChild("inner");
    inner.Add<Clip>(Rect{{0, -9}, {9, 9}});
    inner.Add<Sprite>("white", Vec2(30), kRed);
    Put<Sprite>({-4, 0}, "white");

    ExpectColors({{{1.05f, 2.95f}, kRed},
                  {{2.95f, -0.95f}, kRed},
                  {{0.95f, 1}, kBlack},
                  {{3.05f, 1}, kBlack},
                  {{2, 3.05f}, kBlack},
                  {{-4, 0}, kWhite}});
    // Switching the outer clip off leaves the inner one at work, which reaches up to y = 10.
    outer.SetEnabled(false);
    ExpectColors({{{2, 3.05f}, kRed}});
}

TEST_F(Rendering, AVeilDimsAllButItsHoles) {
    Put<Sprite>({0, 0, 1}, "white", Vec2(12, 20));
    auto& veil = Put<Veil>({}, kBlack.WithAlpha(0.5f)).Object();
    auto& slanted = veil.AddChild("slanted").Add<Hole>();
    slanted.size = {6, 1};
    // The turned hole reaches 3 units along the diagonal, and (2, 2) is about 2.83 from its
    // middle. (2, 0) is about 1.41 away from the diagonal, more than half the hole's width of 0.5.
    slanted.SetLocalRotation(45);
    auto& round = veil.AddChild("round").Add<Hole>();
    round.size = {2, 2};
    // A radius of half the size makes the hole a circle. (-0.6, 0.6) is 0.85 from the middle and
    // inside, (-0.85, 0.85) is 1.2 away and outside, although a square hole would hold it.
    round.cornerRadius = 1;
    veil.AddChild("mesh", {0, 6}).Add<Hole>().shape = Mesh::Quad({{0, 0}, {1, 1}});
    // The left side of this picture is half opaque, so it takes away half of the veil: 0.25 of the
    // black is left and white shows as 0.75.
    veil.AddChild("sprite", {0, -6}).Add<Hole>().spriteName = "left-half";

    const Color dim{0.5f, 0.5f, 0.5f};
    ExpectColors({{{0, 0}, kWhite},
                  {{2, 2}, kWhite},
                  {{-0.6f, 0.6f}, kWhite},
                  {{-0.85f, 0.85f}, dim},
                  {{2, 0}, dim},
                  {{5, 0}, dim},
                  {{-5, 0}, dim},
                  {{0, 9}, dim},
                  {{0, -9}, dim},
                  {{0.5f, 6.5f}, kWhite},
                  {{-0.25f, -6}, {0.75f, 0.75f, 0.75f}},
                  {{0.25f, -6}, dim}});
    slanted.SetActive(false);
    ExpectColors({{{2, 2}, dim}});
}

TEST_F(Rendering, AViewIsCapturedAloneOverAClearGround) {
    // Covers the upper half of the view only. The white sprite on the other stage would fill the
    // picture if that stage were captured too.
    Put<Sprite>({0, 5}, "white", Vec2(12, 10), kRed.WithAlpha(0.5f));
    Stage(1).Add<Sprite>("white", Vec2(30));

    const Image view = Capture::View(*Camera::Of(stage), 54, 96);
    // The half opacity is kept in the image, as there is no black ground for the red to be blended
    // with.
    EXPECT_THAT(view.Pixel(27, 20), LooksLike(kRed.WithAlpha(0.5f)));
    EXPECT_THAT(view.Pixel(27, 70), LooksLike(Color::Clear()));
}

TEST_F(Rendering, AFrameLikeTheLastIsNotDrawn) {
    auto& label = Put<Label>({}, "12");
    auto& hole = Put<Veil>({}).Object().Add<Hole>();
    const auto texture = std::make_shared<Texture>(Image(2, 2, kRed));
    Put<Sprite>({}).SetTexture(texture);
    auto& offScreen = Put<Sprite>({50, 0}, "white");
    // The first call has a new scene to draw. Without it the next check would not compare with a
    // frame already drawn.
    ASSERT_TRUE(engine::DrawIfChanged(false));

    // A change outside the view leaves the picture as it was, so nothing is drawn unless the
    // argument forces it.
    offScreen.SetLocalY(1);
    EXPECT_FALSE(engine::DrawIfChanged(false));
    EXPECT_TRUE(engine::DrawIfChanged(true));

    const Action changes[] = {[&] { label.SetText("13"); }, [&] { label.SetAlpha(0.5f); },
                              [&] { hole.cornerRadius = 0.3f; }, [&] { texture->SetPixels(Image(2, 2, kBlue)); }};
    for (const Action& change : changes) {
        change();
        EXPECT_TRUE(engine::DrawIfChanged(false)) << &change - changes;
        // Asking again right away shows that a change is drawn once and then counts as the last
        // frame.
        EXPECT_FALSE(engine::DrawIfChanged(false)) << &change - changes;
    }
}

TEST_F(Rendering, LettersAmongTilesShareTheirDrawCalls) {
    for (int index = 0; index < 144; ++index) {
        // Twelve columns and rows centred on the origin, from -4.675 to 4.675, with tiles that
        // touch but do not overlap.
        const Vec2 cell = (Vec2(index % 12, index / 12) - 5.5f) * 0.85f;
        Put<Sprite>(cell, "framed", Vec2(0.85f)).Object().Add<Label>(std::string(1, 'A' + index % 26));
    }
    Capture::Window();
    // In tree order tiles and letters alternate, which would break up the batches. Two calls mean
    // that the tiles were gathered in one and the letters in the other.
    EXPECT_EQ(engine::LastDrawCalls(), 2);
}

TEST_F(Rendering, WhatLiesWhollyUnderAnOpaqueRectangleIsLeftOut) {
    Put<Sprite>({0, 0, 1}, "quarters", Vec2(1));
    auto& cover = Put<Sprite>({0, 0, 0}, "white", Vec2(5), kGreen);
    Capture::Window();
    EXPECT_EQ(engine::LastDrawCalls(), 1);

    // Partly out from under it, or under a cover that lets it through, it is drawn.
    Put<Sprite>({2.75f, 0, 1}, "quarters", Vec2(1));
    ExpectColors({{{0, 0}, kGreen}, {{2.6f, 0.25f}, kRed}, {{2.6f, -0.25f}, kBlue}});
    EXPECT_EQ(engine::LastDrawCalls(), 2);
    cover.SetColor(kGreen.WithAlpha(0.5f));
    // Half green over red gives equal parts of both, so the picture beneath has to be drawn again.
    ExpectColors({{{-0.25f, 0.25f}, Color{0.5f, 0.5f, 0, 1}}});
    EXPECT_EQ(engine::LastDrawCalls(), 2);
}

// Shown texel for pixel, a picture looks the same whether each pixel takes the nearest texel or blends four; half a
// pixel off, they are blended.
TEST_F(Rendering, APictureShownTexelForPixelKeepsEveryTexel) {
    constexpr int kSide = 200;
    Image checks(kSide, kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) checks.SetPixel(x, y, (x + y) % 2 ? kRed : kBlue);
    auto& sprite = Put<Sprite>({}, "", Vec2(kSide / kPixelsPerUnit));
    sprite.SetTexture(std::make_shared<Texture>(checks));

    const Image shot = Capture::Window();
    // The picture's top left pixel in the shot, since the sprite is centred in the window.
    const int left = shot.Width() / 2 - kSide / 2, top = shot.Height() / 2 - kSide / 2;
    for (const auto& [x, y] : {std::pair(0, 0), {1, 0}, {57, 93}, {kSide - 1, kSide - 1}})
        EXPECT_THAT(shot.Pixel(left + x, top + y), LooksLike(checks.Pixel(x, y))) << x << ", " << y;

    // Half a pixel to the side, each pixel inside the picture lies between a red and a blue texel
    // and takes half of each.
    sprite.SetLocalX(0.5f / kPixelsPerUnit);
    EXPECT_THAT(ColorAt(Capture::Window(), {}), LooksLike(Color{0.5f, 0, 0.5f, 1}));
}

// What a stage will show is read while other stages are drawn, with text laid out on them meanwhile, and it looks as
// if made in the frame that first shows it, whether that comes after the frames of foresight or within them.
TEST_F(Rendering, AStageToBeShownIsMadeAheadAndLooksAsIfMadeInItsFrame) {
    stage.SetActive(false);
    Put<Sprite>({-2, 0}, "quarters", Vec2(2));
    auto& label = Put<Label>({2, 0}, "", TextStyle{.size = 1.5f});
    auto& other = Stage(1).AddChild("other", {0, 6}).Add<Label>("", TextStyle{.size = 1.5f});
    const Camera& camera = *stage.Find("cam")->Get<Camera>();

    for (const int framesBefore : {20, 2}) {
        // Empties the pages in each round, so that nothing made in an earlier one can stand in for
        // the foresight.
        engine::Atlas::ReleasePages();
        engine::GlyphAtlas::ReleasePages();
        UseTestAtlas();
        label.SetText(fmt::format("Quiz {}", framesBefore));
        // The graphics context comes with the first drawing.
        Capture::Window();
        engine::Foresee(camera);
        for (int frame = 0; frame < framesBefore; ++frame) {
            other.SetText(fmt::format("Wavy {}", frame));
            Capture::Window();
        }
        stage.SetActive(true);
        const Image foreseen = Capture::Window();
        stage.SetActive(false);

        // Now the same picture is made without foresight: the pages are emptied while the stage is
        // hidden, and its next drawing has to make everything in its own frame.
        engine::Atlas::ReleasePages();
        engine::GlyphAtlas::ReleasePages();
        Capture::Window();
        stage.SetActive(true);
        EXPECT_TRUE(Capture::Window().Bytes() == foreseen.Bytes()) << framesBefore;
        // Equal shots could both lack the sprite, so one point in its upper left quarter is
        // checked as well.
        EXPECT_THAT(ColorAt(foreseen, {-2.5f, 0.5f}), LooksLike(kRed)) << framesBefore;
        stage.SetActive(false);
    }
}

TEST_F(Rendering, WhatAStageWillShowIsReadBeforeItIsShown) {
    Capture::Window();
    stage.SetActive(false);
    Put<Sprite>({0, 0}, "quarters", Vec2(2));
    engine::Foresee(*stage.Find("cam")->Get<Camera>());
    for (int frame = 0; frame < 20; ++frame) Capture::Window();

    // The picture turns blue only after the frames of foresight. Red on the screen shows that the
    // earlier pixels were read and kept.
    PutSpritePixels("quarters", 40, [](int, int) { return kBlue; });
    stage.SetActive(true);
    ExpectColors({{{-0.5f, 0.5f}, kRed}});
}
