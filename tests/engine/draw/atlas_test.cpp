/*
 * Tests which sprites share a page of the atlas, which give up their room and when a file is read
 * again. The fixtures write sprite files in known colours, the tests show and hide sprites over
 * game time, and the colours in a captured window tell which pixels were used. Painting a file
 * anew after it was loaded is the trick behind the tests of rereading: the new colour appears only
 * if the atlas went back to the file.
 */
#include <fmt/format.h>

#include "canvas.h"
#include "engine/draw/paint/atlas.h"
#include "engine/draw/sprite.h"

using namespace test;

namespace {

constexpr int kLargeSide = 1200;

void PutPlain(const std::string& name, int side, Color color) {
    PutSpritePixels(name, side, [=](int, int) { return color; });
}

// The whole and the half version of "halved" differ in colour, so that the picture tells which was
// drawn.
class LargeSprites : public Canvas {
protected:
    LargeSprites() {
        for (const char* name : {"first", "second"}) PutPlain(name, kLargeSide, kRed);
        PutPlain("halved", 96, kRed);
        PutPlain("halved.half", 48, kGreen);
        PutResource("sprites/index.json", R"({
            "first":  {"pixels": [1200, 1200], "size": [80, 80]},
            "second": {"pixels": [1200, 1200], "size": [80, 80]},
            "halved": {"pixels": [96, 96], "size": [80, 80], "hasHalf": true}})");
    }
};

// Sprites of the longest side that goes on a shared page, sixteen to a page. The upper half of each has a colour of its
// own, so that a sprite drawn from another's room shows.
class SharedPages : public Canvas {
protected:
    static constexpr int kSide = 248, kPerPage = 16;

    SharedPages() {
        std::string index;
        // One tile more than a page holds; the last is the one that needs another's room.
        for (int number = 0; number <= kPerPage; ++number) {
            Paint(number, ColorOf(number));
            index += fmt::format(R"({}"{}": {{"pixels": [{}, {}], "size": [80, 80]}})", number ? "," : "{",
                                 NameOf(number), kSide, kSide);
        }
        PutResource("sprites/index.json", index + "}");
    }

    static std::string NameOf(int number) { return fmt::format("tile{}", number); }
    // Neighbours differ by 1/16 in red and in green, 0.125 together, which is beyond the 0.06 that
    // LooksLike forgives. A tile drawn from its neighbour's room therefore fails.
    static Color ColorOf(int number) { return {number / 16.f, 1 - number / 16.f, 0.5f}; }
    // Six to a row, 1.8 units apart: number 7 is at (-2.7, 6.45). Tiles are one unit high, so
    // their middle lies a quarter below this point.
    static Vec2 UpperHalfOf(int number) { return {-4.5f + number % 6 * 1.8f, 8.25f - number / 6 * 1.8f}; }

    static void Paint(int number, Color color) {
        PutSpritePixels(NameOf(number), kSide, [=](int, int y) { return y < kSide / 2 ? color : kWhite; });
    }

    Sprite& Show(int number) { return Put<Sprite>(UpperHalfOf(number) - Vec2(0, 0.25f), NameOf(number)); }

    static const engine::Picture& PictureOf(int number) {
        return engine::Atlas::PicturesOf(*engine::Atlas::Find(NameOf(number))).whole;
    }
    static engine::TextureId PageOf(int number) { return PictureOf(number).texture; }

    // Each in its own colour.
    void ShowAll(int count) {
        for (int number = 0; number < count; ++number) Show(number);
        // One picture of all, so that they must have their right pixels in the same frame.
        const Image shot = Capture::Window();
        for (int number = 0; number < count; ++number)
            EXPECT_THAT(ColorAt(shot, UpperHalfOf(number)), LooksLike(ColorOf(number))) << NameOf(number);
    }

    // Seen in one frame, then not in the next.
    void ShowAndHideAPage() {
        // The graphics context comes with the first drawing.
        Capture::Window();
        std::vector<Sprite*> shown;
        for (int number = 0; number < kPerPage; ++number) shown.push_back(&Show(number));
        // Noted while the tile is on show, for the tests to compare with the place that the extra
        // tile gets.
        firstPage = PageOf(0);
        firstPlace = PictureOf(0).uvOrigin;
        Capture::Window();
        for (Sprite* sprite : shown) sprite->Object().SetActive(false);
        // A frame without the tiles must pass, or they would not yet count as unseen.
        Capture::Window();
    }

    engine::TextureId firstPage;
    Vec2 firstPlace;
};

}  // namespace

TEST_F(SharedPages, AFullPageGivesTheRoomOfSpritesUnseenForAWhileAndTheyAreMadeAgain) {
    ShowAndHideAPage();
    RunFor(3);
    Show(kPerPage);
    Capture::Window();
    EXPECT_EQ(PageOf(kPerPage), firstPage);

    // Seventeen tiles do not fit one page, and at least one has lost its room, so this also shows
    // that it is made again.
    ShowAll(kPerPage + 1);
}

// Where a sprite goes shows at its edges, so the same play must put it in the same place, wherever the sprites lie in
// memory.
TEST_F(SharedPages, SpritesUnseenEquallyLongGiveTheirRoomInTheOrderOfTheirNames) {
    ShowAndHideAPage();
    RunFor(3);
    Show(kPerPage);
    Capture::Window();
    // "tile0" is the first by name of the sixteen, so its place is the one to go.
    EXPECT_EQ(PictureOf(kPerPage).uvOrigin, firstPlace);
}

TEST_F(SharedPages, SpritesSeenAMomentAgoKeepTheirRoom) {
    ShowAndHideAPage();
    Show(kPerPage);
    Capture::Window();
    // No time has run since the tiles were hidden, so the full page stays as it is and the new
    // tile goes to another.
    EXPECT_NE(PageOf(kPerPage), firstPage);

    ShowAll(kPerPage + 1);
}

TEST_F(SharedPages, ASpriteUnseenForAMinuteIsReadAgainWhenShown) {
    Sprite& longUnseen = Show(0);
    Sprite& lately = Show(1);
    Capture::Window();
    longUnseen.Object().SetActive(false);
    RunFor(40);
    Capture::Window();
    lately.Object().SetActive(false);
    RunFor(25);
    // By now the first has been unseen for 65 seconds and the second for 25, one on each side of
    // the minute. Only the first may turn blue below.
    Capture::Window();

    for (const int number : {0, 1}) Paint(number, kBlue);
    longUnseen.Object().SetActive(true);
    lately.Object().SetActive(true);
    ExpectColors({{UpperHalfOf(0), kBlue}, {UpperHalfOf(1), ColorOf(1)}});
}

TEST_F(LargeSprites, TheHalfVersionIsShownWhileItIsSharp) {
    // A unit is 48 pixels on the screen, just what the half version has. At 1.2 the sprite covers
    // 57.6 pixels, more than the half can fill, so the whole one is due.
    Put<Sprite>({-2, 0}, "halved", Vec2(1));
    Put<Sprite>({2, 0}, "halved", Vec2(1.2f));
    ExpectColors({{{-2, 0}, kGreen}, {{2, 0}, kRed}});
}

TEST_F(LargeSprites, TheOneUnseenForLongestMakesRoomAndIsReadAgain) {
    Sprite& sprite = Put<Sprite>({0, 0}, "first");
    for (const char* name : {"first", "second", ""}) {
        sprite.SetSprite(name);
        Capture::Window();
    }
    // Both files change, but only "first", unseen for longer, comes back blue. "second" stays red
    // because its old pixels were kept.
    for (const char* name : {"first", "second"}) PutPlain(name, kLargeSide, kBlue);

    Put<Sprite>({-2, 0}, "first");
    Put<Sprite>({2, 0}, "second");
    ExpectColors({{{-2, 0}, kBlue}, {{2, 0}, kRed}});
}
