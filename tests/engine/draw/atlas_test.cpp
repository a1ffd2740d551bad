#include "canvas.h"
#include "engine/draw/sprite.h"

using namespace test;

namespace {

constexpr int kLargeSide = 1200;

void PutPlain(const std::string& name, int side, Color color) {
    PutSpritePixels(name, side, [=](int, int) { return color; });
}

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

}  // namespace

TEST_F(LargeSprites, TheHalfVersionIsShownWhileItIsSharp) {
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
    for (const char* name : {"first", "second"}) PutPlain(name, kLargeSide, kBlue);

    Put<Sprite>({-2, 0}, "first");
    Put<Sprite>({2, 0}, "second");
    ExpectColors({{{-2, 0}, kBlue}, {{2, 0}, kRed}});
}
