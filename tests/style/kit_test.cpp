/*
 * Drives the style kit's widgets with pointer input on a headless engine and reads back their
 * scales, sprites, bounds and click counts. Each test builds its widgets on a stage, which brings
 * its own camera, and then presses, taps or changes them. Frames are run before tweens, layouts
 * and theme changes are measured, since these take effect as the engine steps.
 */
#include "style/kit.h"

#include <gtest/gtest.h>

#include "engine/loop/application.h"
#include "style/button_tween.h"
#include "support/frames.h"

using namespace style;

namespace {

TEST(ButtonTween, SqueezesWhilePressedAndRestsAtItsOwnScale) {
    // A duration of 0 makes RunFor run no frames at all, so the squeeze has to be complete within
    // the one frame that Press or Release runs itself.
    for (const float duration : {0.f, 1.3f}) {
        SceneObject& object = test::Stage().AddChild("button");
        object.SetLocalScale(2);
        MakeTouchable(object, {2, 2});
        object.Add<ButtonTween>().tweenDuration = duration;

        test::Press({0, 0});
        test::RunFor(duration);
        // The squeezed scale is 0.9 outright, not 0.9 times the object's own 2, which would be
        // 1.8. Releasing must bring back the 2.
        EXPECT_NEAR(object.LocalScale().x, 0.9f, 1e-3) << duration;
        test::Release();
        test::RunFor(duration);
        EXPECT_NEAR(object.LocalScale().x, 2, 1e-3) << duration;
        // The next round presses the same point, so this round's button must be out of the way.
        object.Parent()->SetActive(false);
    }
}

TEST(Button, HiddenWhilePressedItComesBackWhole) {
    Button& button = AddButton(test::Stage(), {}, {.caption = "OK"});
    test::Press({0, 0});
    button.SetActive(false);
    // The button is hidden when the pointer goes up, so it cannot count on the release to undo its
    // squeeze.
    test::Release();
    button.SetActive(true);
    test::RunFor(2);
    EXPECT_EQ(button.face->LocalScale(), Vec3(1));
}

TEST(Button, SwitchedOffItIsGreyAndDeafUntilSwitchedOnAgain) {
    int clicks = 0;
    Button& button = AddButton(test::Stage(), {}, {.caption = "OK", .onClick = [&] { ++clicks; }});
    button.SetInteractable(false);
    // A hue set while the button is off is remembered but not shown: the plate stays grey now and
    // turns orange once switched on.
    button.SetHue(Hue::Orange);
    test::Tap(button);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button.plate->SpriteName(), "btn_grey");

    button.SetInteractable(true);
    test::Tap(button);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.plate->SpriteName(), "btn_orange");
}

TEST(Button, ASmallOneStillAnswersOverTheTouchTarget) {
    int clicks = 0;
    AddIconButton(test::Stage(), {}, {.icon = "icon_close", .diameter = 0.5f, .onClick = [&] { ++clicks; }});
    // The icon's radius is 0.25, so this point lies well outside what is drawn and can only hit a
    // larger touch area.
    test::Tap(Vec2(0.45f, -0.45f));
    EXPECT_EQ(clicks, 1);
}

TEST(Button, ContentsStayCentredAndInsideWhenTheyChange) {
    Button& button = AddButton(test::Stage(), {}, {.caption = "Buy", .icon = "icon_hint", .price = "5"});
    button.price->SetText("1000000000000");
    // The layout needs a frame to take in the new text before the bounds are measured.
    test::RunFrames();
    const Rect contents = button.icon->WorldBounds().Joined(button.price->WorldBounds());
    EXPECT_NEAR(contents.Center().x, 0, 0.01f);
    EXPECT_LT(contents.Width(), kWideButton.x);

    button.icon->SetActive(false);
    button.priceRoot->SetActive(false);
    test::RunFrames();
    EXPECT_NEAR(button.caption->WorldBounds().Center().x, 0, 0.01f);
    // Any shrinking that the long price called for must be undone once there is room again.
    EXPECT_EQ(button.caption->WorldScale().x, 1);
}

TEST(Switch, ItsClickSeesTheNewStateAndIsSilentForTheProgram) {
    std::vector<bool> seen;
    // Declared ahead of the switch so that the callback can refer to it. It is filled by the time
    // a click reads it.
    Handle<Toggle> toggle;
    toggle = AddSwitch(test::Stage(), "music", {}, [&] { seen.push_back(toggle->IsOn()); });
    // Had this call run the callback, seen would begin with true. The tap alone adds the single
    // false.
    toggle->SetOn(true);
    test::Tap(*toggle);
    EXPECT_EQ(seen, std::vector{false});
    EXPECT_TRUE(toggle->offLook->IsActive());
    EXPECT_FALSE(toggle->onLook->IsActive());
}

TEST(Dialog, ShieldsWhatLiesBehindItAndClosesFromItsCorner) {
    int behind = 0, closes = 0;
    AddButton(test::Stage(), {0, -8}, {.caption = "PLAY", .onClick = [&] { ++behind; }});
    // The greater depth puts the dialog's stage over the first one, so it gets the tap at PLAY's
    // place. That tap must not close the dialog either, as closes ends at 1.
    const Dialog dialog = AddDialog(test::Stage(1), {.title = "Pause", .onClose = [&] { ++closes; }});
    test::Tap(Vec2(0, -8));
    test::Tap(*dialog.close);
    EXPECT_EQ(behind, 0);
    EXPECT_EQ(closes, 1);
}

TEST(Scenery, CoversEveryWindowAndTheTopBarKeepsToItsFrame) {
    SceneObject& stage = test::Stage();
    Scenery& scenery = AddScenery(stage);
    const TopBar bar = AddTopBar(stage, {.title = "Packages"});
    // From very wide, 3440 by 900, to narrower than a phone, 450 by 1050.
    for (const auto& [width, height] : {std::pair{540, 960}, {3440, 900}, {450, 1050}, {720, 960}, {1600, 900}}) {
        Display::Resize(width, height);
        test::RunFrames(2);
        Rect covered;
        for (const Sprite* panel : scenery.Object().GetAllInChildren<Sprite>())
            covered = covered.Joined(panel->WorldBounds().Grown(0.01f));
        const Camera& camera = *Camera::Of(stage);
        // Joining the view leaves the covered area unchanged only if the view already lies inside
        // it.
        EXPECT_EQ(covered.Joined(camera.View()), covered) << width;
        EXPECT_LT(glm::distance(Vec2(bar.button->Position()), Vec2(camera.Frame().min.x, camera.Frame().max.y)), 1.5f)
            << width;
    }
}

TEST(Scenery, FollowsTheChosenThemeUnlessItHasABackdropOfItsOwn) {
    bool isChristmas = false;
    isChristmasChosen = [&] { return isChristmas; };
    Scenery& scenery = AddScenery(test::Stage());
    const auto picture = [&] { return scenery.Object().GetInChildren<Sprite>()->SpriteName(); };
    const auto isSnowing = [&] { return scenery.Object().GetInChildren<Particles>() != nullptr; };
    EXPECT_EQ(picture(), "scenery_dawn");

    isChristmas = true;
    // A changed theme is picked up on a frame, while SetBackdrop below shows at once.
    test::RunFrames();
    EXPECT_EQ(picture(), "scenery_christmas");
    EXPECT_TRUE(isSnowing());

    // Christmas is still chosen here, so the scenery's own backdrop must win and take the snow
    // away.
    scenery.SetBackdrop(Backdrop::Dusk);
    EXPECT_EQ(picture(), "scenery_dusk");
    EXPECT_FALSE(isSnowing());
    // The function refers to a local of this test and must not outlive it.
    isChristmasChosen = nullptr;
}

}  // namespace
