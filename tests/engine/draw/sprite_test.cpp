/*
 * Checks how sprites, meshes and textures turn their settings into pixels. Most tests place
 * several objects apart from one another on one stage and compare the colours of a single capture,
 * so each point must lie clear of the other objects. The expected values follow from the
 * positions, sizes and blending set just above them. The last test needs no stage and takes an
 * image through PNG and back.
 */
#include "engine/draw/sprite.h"

#include "canvas.h"
#include "engine/draw/mesh.h"
#include "engine/draw/texture.h"

using namespace test;

using Sprites = Canvas;

TEST_F(Sprites, StandUprightAndFollowTheirObject) {
    Put<Sprite>({0, 0}, "quarters");
    auto& turned = Put<Sprite>({0, 5}, "quarters");
    // A quarter turn to the left brings the red upper left corner to the lower left and green to
    // the upper left. The scale doubles the sides to 2, so points 0.8 from the middle are still
    // inside.
    turned.SetLocalRotation(90);
    turned.SetLocalScale(2);
    // With this pivot the sprite spans x from 3 to 4 and y from 0 to 2, instead of being centred
    // on its position.
    Put<Sprite>({3, 0}, "white", Vec2(1, 2), kBlue).pivot = Pivot::BottomLeft;

    ExpectColors({{{-0.25f, 0.25f}, kRed},
                  {{0.25f, 0.25f}, kGreen},
                  {{-0.25f, -0.25f}, kBlue},
                  {{0.6f, 0}, kBlack},
                  {{-0.8f, 4.2f}, kRed},
                  {{-0.8f, 5.8f}, kGreen},
                  {{3.9f, 1.9f}, kBlue},
                  {{2.9f, 1}, kBlack}});
}

TEST_F(Sprites, BordersKeepTheirSizeWhileTheyFitAndTilesRepeat) {
    Put<Sprite>({0, 5}, "framed", Vec2(8, 6));
    // Too low for both borders at full size, so they have to shrink: the sprite must still end at
    // 0.125.
    Put<Sprite>({0, 0}, "framed", Vec2(8, 0.25f));
    // Tiles one unit wide start at the left edge, -1.25. The second covers -0.25 to 0.75, red then
    // green, and the third is cut off at 1.25.
    Put<Sprite>({0, -3}, "quarters", Vec2(2.5f, 1)).fill = Sprite::Fill::Tile;

    ExpectColors({{{-3.85f, 5}, kRed},
                  {{-3.5f, 5}, kGreen},
                  {{0, 7.85f}, kRed},
                  {{0, 7.5f}, kGreen},
                  {{0, 0.1f}, kRed},
                  {{0, 0.18f}, kBlack},
                  {{0, -2.75f}, kRed},
                  {{0.5f, -2.75f}, kGreen},
                  {{1.1f, -2.75f}, kRed},
                  {{1.4f, -2.75f}, kBlack}});
}

TEST_F(Sprites, CanShowOnlyAPartOrASweep) {
    // Three quarters of a width of 2 end at x = 0.5. The part is cut off there, not squeezed.
    Put<Sprite>({0, 6}, "quarters", Vec2(2)).visiblePart = {{0, 0}, {0.75f, 1}};
    // The sweep runs clockwise from the top. (0.3, 0.8) is at about 21 degrees and shows, (0.8,
    // 0.3) at about 69 does not. With 225 degrees below, the point at about 201 shows and the one
    // at about 249 does not.
    Put<Sprite>({0, 0}, "quarters", Vec2(2)).sweep = 45;
    Put<Sprite>({0, -6}, "quarters", Vec2(2)).sweep = 225;

    ExpectColors({{{-0.1f, 6.5f}, kRed},
                  {{0.4f, 6.5f}, kGreen},
                  {{0.6f, 6.5f}, kBlack},
                  {{0.3f, 0.8f}, kGreen},
                  {{0.8f, 0.3f}, kBlack},
                  {{-0.3f, 0.8f}, kBlack},
                  {{0.5f, -6.5f}, kWhite},
                  {{-0.3f, -6.8f}, kBlue},
                  {{-0.8f, -6.3f}, kBlack}});
}

TEST_F(Sprites, BlendByAlphaOpacityTintAndAddition) {
    Put<Sprite>({0, 0, 1}, "white", Vec2(12, 20), kBlue);
    Put<Sprite>({0, 6}, "left-half", Vec2(5), kRed);
    Put<Sprite>({0, 0}, "white", Vec2(5), kRed).SetOpacity(0.5f);
    Put<Sprite>({0, -6}, "white", Vec2(5), kRed).isAdditive = true;
    // The point at y = -1 is three quarters of the way down, so white has turned to green by that
    // much: red and blue are left at 0.25.
    Put<Sprite>({4, 0}, "white", Vec2(1, 4)).bottomTint = kGreen;

    const Color purple{0.5f, 0, 0.5f};
    ExpectColors(
        {{{-1, 6}, purple}, {{1, 6}, kBlue}, {{0, 0}, purple}, {{0, -6}, {1, 0, 1}}, {{4, -1}, {0.25f, 1, 0.25f}}});
}

TEST_F(Sprites, AnUnknownNameIsReportedAndDrawsNothing) {
    Put<Sprite>({}, "nonesuch", Vec2(2));
    EXPECT_EQ(Logged("nonesuch"), 1);
    ExpectColors({{{0, 0}, kBlack}});
}

TEST_F(Sprites, ShowTheCurrentPixelsOfATexture) {
    const auto texture = std::make_shared<Texture>(Image(8, 8, kRed.WithAlpha(0.5f)));
    Put<Sprite>({}, "", Vec2(2)).SetTexture(texture);
    ExpectColors({{{0, 0}, {0.5f, 0, 0}}});
    // The new image has another size than the first, yet the sprite shows it without being given
    // the texture again.
    texture->SetPixels(Image(4, 4, kGreen));
    ExpectColors({{{0, 0}, kGreen}});
}

using Meshes = Canvas;

TEST_F(Meshes, TakeVertexColoursSpritesAndScrollingTextures) {
    const Mesh quad = Mesh::Quad(Rect::Around({}, Vec2(2)));
    auto& shaded = Put<MeshDrawer>({0, 6}, quad);
    shaded.mesh.colors = {kRed, kBlue, kBlue, kRed};
    // The quad has no vertices -1 and 99. This triangle must not disturb the drawing of the
    // others.
    shaded.mesh.triangles.insert(shaded.mesh.triangles.end(), {0, -1, 99});
    Put<MeshDrawer>({0, 0}, quad).spriteName = "quarters";
    auto& scrolled = Put<MeshDrawer>({0, -6}, quad);
    scrolled.texture = Texture::FromSprite("quarters", Texture::Wrap::Repeat);
    // Half a width of offset brings the green right half to the left, and repeating brings red in
    // again on the right.
    scrolled.textureOffset = {0.5f, 0};

    ExpectColors({{{0, 6}, {0.5f, 0, 0.5f}}, {{-0.5f, 0.5f}, kRed}, {{-0.5f, -5.5f}, kGreen}, {{0.5f, -5.5f}, kRed}});
}

TEST(Image, SurvivesPngAndRefusesDamage) {
    Image image(3, 2, kRed);
    image.SetPixel(2, 1, Color::Hex(0x123456, 0.4f));
    const std::string png = image.EncodePng();

    EXPECT_EQ(Image::DecodePng(png).value().Bytes(), image.Bytes());
    EXPECT_FALSE(Image::DecodePng(png.substr(0, png.size() / 2)));
    EXPECT_FALSE(Image::DecodePng(""));
    EXPECT_THROW(image.Pixel(3, 0), std::out_of_range);
}
