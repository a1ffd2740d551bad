/*
 * Queues raw pointer and key events through `Input::Feed`, then runs frames one by one to check
 * what the polled state, the events and the back key captures report in each.
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>

#include "support/frames.h"

TEST(Input, AClickFasterThanAFrameIsSeenWholeAndWhereItHappened) {
    std::vector<std::pair<char, float>> seen;
    Input::pressed.Subscribe(Owner::App(), [&](Vec2 at) { seen.emplace_back('v', at.x); });
    Input::released.Subscribe(Owner::App(), [&](Vec2 at) { seen.emplace_back('^', at.x); });
    for (const bool isDown : {true, false}) {
        Input::Feed::Move({isDown ? 10 : 20, 0});
        Input::Feed::Button(MouseButton::Left, isDown);
    }
    Input::Feed::Move({30, 0});

    // A button change takes a frame of its own: the press at 10 shows in the first, the release at
    // 20 not before the third, and the last move to 30 waits behind it.
    test::RunFrames();
    EXPECT_TRUE(Input::IsHeld() && Input::WasPressed());
    test::RunFrames();
    EXPECT_TRUE(Input::IsHeld()) << "the end of a flick is seen as a drag";
    EXPECT_EQ(Input::PointerPosition().x, 20);
    test::RunFrames(2);
    EXPECT_THAT(seen, testing::ElementsAre(std::pair('v', 10), std::pair('^', 20)));
    EXPECT_EQ(Input::PointerPosition().x, 30);
}

TEST(Input, AKeyRepeatIsListedButIsNoNewPress) {
    for (const bool isFirst : {true, false}) {
        Input::Feed::KeyChange(Key::Backspace, true);
        test::RunFrames();
        EXPECT_EQ(Input::WasPressed(Key::Backspace), isFirst);
        EXPECT_THAT(Input::PressedKeys(), testing::ElementsAre(Key::Backspace));
    }
}

TEST(Input, TheBackKeyGoesToTheLatestCaptureAlone) {
    std::string seen;
    Input::updated.Subscribe(Owner::App(), [&] {
        if (Input::WasPressed(Key::Escape)) seen += "down ";
        if (Input::WasReleased(Key::Escape)) seen += "up";
    });
    Scope help, alert;
    Input::CaptureBackKey(help, [&] { seen += "help ", help.Renew(); });
    Input::CaptureBackKey(alert, [&] { seen += "alert ", alert.Renew(); });
    // Each callback renews its scope, which ends its own capture, so the three presses reach
    // `alert`, then `help`, then the ordinary Escape key.
    for (int i = 0; i < 3; ++i) test::PressBack();
    EXPECT_EQ(seen, "alert help down up");
}
