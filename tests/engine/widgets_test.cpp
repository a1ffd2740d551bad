/*
 * Drives touch controls with simulated presses, drags, keys and window sizes, then checks what
 * they report and where they lie. The fixture puts controls on a stage and gathers a button's
 * events as letters in one string, which tests empty between steps with std::exchange. Positions
 * are in world units, and frames must run for glides, springs and fed input to take effect.
 */
#include <gtest/gtest.h>

#include "engine/base/display.h"
#include "engine/loop/application.h"
#include "engine/scene/clip.h"
#include "engine/widgets/anchors.h"
#include "engine/widgets/drop_down.h"
#include "engine/widgets/scroll_area.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text_field.h"
#include "engine/widgets/toggle.h"
#include "support/frames.h"

using namespace test;

namespace {

struct Widgets : testing::Test {
    template <class Widget>
    Widget& Control(Place place, Vec2 size = {4, 1}) {
        SceneObject& object = stage.AddChild("control", place);
        TouchItem::AddTo(object, size);
        return object.Add<Widget>();
    }

    // Notes down, up, released and clicked by their first letters.
    TouchItem& Button(SceneObject& parent) {
        auto& item = TouchItem::AddTo(parent.AddChild("button", {0, 0, -1}), {2, 2});
        item.down.Subscribe(item, [this] { heard += 'd'; });
        item.up.Subscribe(item, [this] { heard += 'u'; });
        item.released.Subscribe(item, [this] { heard += 'r'; });
        item.clicked.Subscribe(item, [this] { heard += 'c'; });
        return item;
    }

    // Content of 30 behind a view of 10 leaves 20 units to scroll, so Value moves by 0.05 for each
    // unit of Offset.
    static ScrollArea& List(SceneObject& parent, ScrollArea::Axis axis) {
        SceneObject& object = parent.AddChild("list");
        object.Add<BoxCollider>(Vec2(10, 10));
        auto& area = object.Add<ScrollArea>(axis);
        area.content = object.AddChild("content");
        area.SetVisibleLength(10);
        area.SetContentLength(30);
        return area;
    }

    // The key is held for one frame and released in the next, so that each change gets a frame of
    // its own.
    static void Hit(Key key) {
        Input::Feed::KeyChange(key, true);
        RunFrames();
        Input::Feed::KeyChange(key, false);
        RunFrames();
    }

    SceneObject& stage = Stage();
    std::string heard;
};

TEST_F(Widgets, OnlyAPressThatEndsOnTheItemIsAClick) {
    TouchItem& button = Button(stage);
    Tap(button);
    EXPECT_EQ(std::exchange(heard, ""), "durc");
    Drag({0, 0}, {4, 0});
    EXPECT_EQ(std::exchange(heard, ""), "dur");

    // At scale 0.8 the edge of the button moves from 1 to 0.8, leaving the resting finger outside.
    // The click must count all the same.
    Press({0.95f, 0});
    button.SetLocalScale(0.8f);
    Release();
    EXPECT_EQ(std::exchange(heard, ""), "durc") << "squeezed from under the finger";

    Press({0, 0});
    // Hiding the button sends its up at once; released still waits for the finger, and no click
    // follows.
    button.SetActive(false);
    EXPECT_EQ(heard, "du");
    Release();
    EXPECT_EQ(std::exchange(heard, ""), "dur");

    button.SetActive(true);
    Press({0, 0});
    Stage(1).Add<BoxCollider>(Vec2(50, 50));
    Release();
    EXPECT_EQ(heard, "dur") << "covered by a curtain meanwhile";
}

TEST_F(Widgets, DragGoesToTheAreaAlongItsAxisAndCancelsTheClick) {
    ScrollArea& pager = List(stage, ScrollArea::Axis::Horizontal);
    // Without gliding the pager stays where the finger leaves it, so its value can be foretold
    // below.
    pager.glides = false;
    ScrollArea& list = List(*pager.content, ScrollArea::Axis::Vertical);
    Button(*list.content);

    // The drag is mostly vertical, so the inner list takes it although the pager lies around it,
    // and the button below loses its click.
    Drag({0, 0}, {0.5f, 3});
    EXPECT_EQ(heard, "dur");
    EXPECT_EQ(pager.Offset(), 0);
    RunFor(3);
    EXPECT_GT(list.Offset(), 4) << "glides on";
    EXPECT_EQ(list.content->LocalPosition().y, list.Offset());

    const float rested = list.Offset();
    Drag({2, 0}, {-2, 0.5f});
    RunFor(1);
    // Four units of the 20 make 0.2.
    EXPECT_NEAR(pager.Value(), 0.2f, 0.01f);
    EXPECT_EQ(list.Offset(), rested);
}

TEST_F(Widgets, ListSpringsBackTakesTheWheelAndRestsWhenItFits) {
    ScrollArea& list = List(stage, ScrollArea::Axis::Vertical);
    // Pulling down at the start drags the content past its edge, which gives a negative value
    // until it springs back.
    Drag({0, 3}, {0, -3});
    EXPECT_LT(list.Value(), 0);
    RunFor(1);
    EXPECT_EQ(list.Value(), 0);

    // The wheel stops at the end of the list and does not overshoot as a drag does.
    Input::Feed::Scroll(-100);
    RunFrames();
    EXPECT_EQ(list.Value(), 1);

    list.SetContentLength(4);
    Drag({0, 0}, {0, 3});
    EXPECT_EQ(list.Offset(), 0);
}

TEST_F(Widgets, GroupKeepsExactlyOneToggleOn) {
    Toggle &first = Control<Toggle>({0, 2}), &second = Control<Toggle>({0, -2});
    first.group = second.group = stage.Add<ToggleGroup>();
    Tap(first);
    EXPECT_TRUE(first.IsOn());
    Tap(second);
    // A second tap on the toggle that is on must not turn it off, or the group would have none.
    Tap(second);
    EXPECT_FALSE(first.IsOn());
    EXPECT_TRUE(second.IsOn());
}

TEST_F(Widgets, SliderFollowsThePointerAlsoOffItsTrack) {
    Slider& slider = Control<Slider>({1, 0});
    slider.max = 8;
    slider.wholeNumbers = true;
    // The track reaches from -1 to 3, so 2.1 lies at 3.1 / 4 of 8, or 6.2, which rounds to 6.
    Tap(Vec2(2.1f, 0));
    EXPECT_EQ(slider.Value(), 6);
    Drag({2, 0}, {-5, 4});
    EXPECT_EQ(slider.Value(), 0);
}

TEST_F(Widgets, TextFieldFiltersEditsAtTheCaretAndEnds) {
    TextField& field = Control<TextField>({0, 0});
    field.label = field.Object().AddChild("label").Add<Label>();
    field.content = TextField::Content::Decimal;
    field.maxLength = 5;
    field.editEnded.Subscribe(field, [this](const std::string& text) { heard += text; });
    Tap(field);
    // The é, the second point and the inner minus are dropped, and the limit of five characters
    // cuts off 4 and 5.
    Input::Feed::Text("-1é.2.-345");
    RunFrames();
    EXPECT_EQ(field.label->Text(), "-1.23");
    // The caret moves between 2 and 3, so Backspace removes the 2 and leaves "-1.3".
    Hit(Key::Left);
    Hit(Key::Backspace);
    Tap(Vec2(0, 5));
    EXPECT_EQ(heard, "-1.3");
    EXPECT_EQ(TextField::Focused(), nullptr);
}

TEST_F(Widgets, DropDownListCoversOtherControls) {
    DropDown& dropDown = Control<DropDown>({0, 2});
    Button(stage);
    dropDown.SetOptions({"a", "b", "c"});
    Tap(dropDown);
    // The rows start at 1.5 and are one unit high, so this hits the second one. The button lies at
    // the same point and must hear nothing.
    Tap(Vec2(0, 0));
    EXPECT_EQ(dropDown.Index(), 1);
    Tap(dropDown);
    // A tap outside closes the list without choosing, which frees the button for the next tap.
    Tap(Vec2(5, 5));
    EXPECT_EQ(heard, "");
    Tap(Vec2(0, 0));
    EXPECT_EQ(heard, "durc");
}

// In a window of 540 by 960, a unit is 48 pixels. A banner of two units lies across the bottom, a notch of one at the
// top; a list of six rows opens below its control where it fits, else above it, and a longer one is cut to the free
// height. Each time its last option is dragged into view and chosen.
TEST_F(Widgets, AnOpenListKeepsClearOfTheBannerAndTheNotch) {
    // Static, so that the callback needs no capture and stays valid after the test ends. The last
    // case leaves it at 0.
    static float bannerPixels = 0;
    DropDown::coveredBottomInPixel = [] { return bannerPixels; };
    Display::OverrideSafeArea({{0, 0}, {540, 912}});
    const struct {
        float banner, controlY;
        int rows;
        // Edges of the open list in units, where the window reaches from -10 to 10. The notch
        // lowers the top to 9, and the banner raises the bottom to -8. In the third case six rows
        // below -3.5 would end at -9.5, under the banner, so the list opens upwards from -2.5 to
        // 3.5.
        float top, bottom;
    } cases[] = {
        {96, 2, 6, 1.5f, -4.5f},   // below
        {0, -3, 6, -3.5f, -9.5f},  // below, with the banner hidden
        {96, -3, 6, 3.5f, -2.5f},  // above, clear of the banner
        {96, 9.8f, 6, 9, 3},       // below, though the control is half under the notch
        {96, 0, 12, 9, -3},        // over its control
        {96, -7, 30, 9, -8},       // cut to the free height
        {0, -7, 30, 9, -10},
    };
    for (const auto& c : cases) {
        bannerPixels = c.banner;
        DropDown& dropDown = Control<DropDown>({0, c.controlY});
        dropDown.visibleRows = c.rows;
        std::vector<std::string> options;
        for (int i = 0; i < 34; ++i) options.push_back(std::to_string(i));
        dropDown.SetOptions(options);
        Tap(dropDown);
        SceneObject& list = SceneObject::FindAll<ScrollArea>().front()->Object();
        const Rect area = list.Get<Clip>()->WorldArea();
        EXPECT_NEAR(area.max.y, c.top, 1e-4f) << c.controlY << ' ' << c.rows;
        EXPECT_NEAR(area.min.y, c.bottom, 1e-4f) << c.controlY << ' ' << c.rows;

        // Twelve drags are more than enough: the shortest list moves up to 5.6 units in each and
        // has 28 to go. The pause after them lets the content settle before the last row is
        // located.
        for (int drag = 0; drag < 12; ++drag) Drag({0, area.min.y + 0.2f}, {0, area.max.y - 0.2f}, 4);
        RunFor(2);
        const SceneObject& last = *list.Find("rows")->Find("33");
        ASSERT_TRUE(area.Contains(Vec2(last.Position()))) << c.controlY << ' ' << c.rows;
        Tap(Vec2(last.Position()));
        EXPECT_EQ(dropDown.Index(), 33) << c.controlY << ' ' << c.rows;
        // The old control must be gone before the next case, which takes the first scroll area it
        // finds for its own list.
        dropDown.Object().Destroy();
        RunFrames();
    }
}

TEST_F(Widgets, AnchorsFollowTheWindow) {
    auto& corner = stage.AddChild("corner").Add<Anchor>(Pivot::TopLeft, Vec2(1, -1));
    auto& bar = stage.AddChild("bar").Add<AnchoredRect>();
    bar.anchorMin = bar.pivot = Pivot::BottomLeft;
    bar.anchorMax = Pivot::BottomRight;
    bar.extraSize = {0, 2};
    Display::Resize(1920, 960);
    RunFrames();
    // The window is now 40 units wide. The bar starts at its very edge, -20, but the corner's -6.5
    // less its offset of 1 gives -7.5: Anchor keeps to a narrower area in the middle than
    // AnchoredRect does.
    EXPECT_EQ(Vec2(corner.Position()), Vec2(-6.5f, 9));
    EXPECT_EQ(Vec2(bar.Position()), Vec2(-20, -10));
    EXPECT_EQ(bar.Size(), Vec2(40, 2));
}

}  // namespace
