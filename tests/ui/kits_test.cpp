/*
 * Exercises the interface kits by touch: stroke patterns, a switch, a snapping pager, a level
 * grid, shadows, an endless list, safe areas, button tints and canvas conversion. A test builds
 * its widget on the stage, presses or drags at world positions, lets frames pass and reads the
 * places, colors or pixels that result. Touches are given in world units and layouts in canvas
 * units, 96 to one, so the expected numbers come from converting between the two. Layout needs a
 * frame or two, which is why frames are run before the first check.
 */
#include <gtest/gtest.h>

#include <map>

#include "device/base/script.h"
#include "engine/draw/capture.h"
#include "engine/loop/application.h"
#include "support/frames.h"
#include "ui/input/input_manager.h"
#include "ui/kits/canvas/canvas.h"
#include "ui/kits/extensible_safe_area.h"
#include "ui/kits/horizontal_scroll_rect_snap.h"
#include "ui/kits/input_pattern_manager.h"
#include "ui/kits/ios_switch.h"
#include "ui/kits/scroll_rect_level.h"
#include "ui/kits/selectable_effect_shadow.h"
#include "ui/kits/vertical_auto_content.h"

namespace {

using namespace test;
using namespace VantorModule;
using namespace VantorModule::Utility;
using Ints = std::vector<int>;

TEST(InputPattern, FiresForItsStrokeWhenReleasedOnACell) {
    Stage();
    InputManager::Instance();
    int calls = 0;
    const auto count = std::make_shared<Action>([&] { ++calls; }), other = std::make_shared<Action>([] {});
    InputPatternManager::RegisterPattern("753", count);
    InputPatternManager::RegisterPattern("753", other);
    // Both actions share the pattern, and removing one must leave the other registered.
    InputPatternManager::UnRegisterPattern("753", other);
    RunFrames();

    const Vec2 upperLeft{-3.75f, 6.67f};
    // The digits lie as on a number pad, so 7, 5, 3 runs from the upper left through the middle to
    // the lower right. The reverse stroke does not count, nor does the third one, which is let go
    // beyond the last cell at (5.25, -9.34). That leaves one call.
    Drag(upperLeft, -upperLeft);
    Drag(-upperLeft, upperLeft);
    Drag(upperLeft, -upperLeft * 1.4f);
    EXPECT_EQ(calls, 1);
    InputPatternManager::UnRegisterPattern("753", count);
    Drag(upperLeft, -upperLeft);
    EXPECT_EQ(calls, 1);
}

TEST(IOSSwitch, FlipsOnceForATapOrADrag) {
    SceneObject& object = Stage().AddChild("switch");
    Handle<IOSSwitch> control;
    {
        // While this object lives, the switch is not yet set up, so its parts can be assigned
        // first. For the same reason InitWithOnState(true) comes too early here and leaves it off.
        const Building building;
        control = object.Add<IOSSwitch>();
        control->bgBack = object.AddChild("back").Add<Sprite>("round_20", Vec2(2, 1));
        control->bgFront = object.AddChild("front").Add<Sprite>("round_20", Vec2(2, 1));
        control->handler = object.AddChild("handle").Add<Sprite>("round_20", Vec2(1, 1));
        TouchItem::AddTo(control->handler->Object(), {1, 1});
        control->InitWithOnState(true);
    }
    EXPECT_FALSE(control->IsOn()) << "It was not set up yet";
    const auto expectAtRest = [&](bool isOn) {
        RunFor(1);
        EXPECT_EQ(control->IsOn(), isOn);
        // The handle rests 0.4 to the right when on and 0.4 to the left when off.
        EXPECT_NEAR(control->handler->WorldBounds().Center().x, isOn ? 0.4f : -0.4f, 1e-4);
        EXPECT_NEAR(control->bgFront->LocalScale().x, isOn ? 0 : 1, 1e-4);
        EXPECT_NEAR(control->bgBack->GetColor().g, isOn ? 215.f / 255 : 0.5f, 1e-4);
    };
    control->InitWithOnState(false);
    expectAtRest(false);

    Press({-0.4f, 0});
    MoveTo({0.5f, 0});
    RunFor(0.5f);
    // Crossing over flips the switch before the finger is lifted, and the held handle is stretched
    // from 1 to 1.2. The release must not flip it back.
    EXPECT_TRUE(control->IsOn());
    EXPECT_NEAR(control->handler->Size().x, 1.2f, 1e-4);
    Release();
    expectAtRest(true);

    Tap(Vec2(0.4f, 0));
    // The tap has just turned the switch off and its slide is still running, so this call is
    // ignored and the switch ends up off.
    control->SetIsOn(true);
    expectAtRest(false);

    control->Switch();
    // Setting the state anew overrides the flip in progress, and the slide must not carry on to
    // the other side.
    control->InitWithOnState(false);
    expectAtRest(false);
}

// 1080 by 1920, at 96 to a world unit.
struct OnCanvas : testing::Test {
    ScrollRect& AddScrollRect(Vec2 size, ScrollArea::Axis axis) {
        auto& scroll = AddRect(canvas, "scroll", size).Object().Add<ScrollRect>(axis);
        scroll.content = AddRect(scroll.Object(), "content");
        return scroll;
    }

    SceneObject& canvas = Stage().AddChild("canvas").Add<Canvas>().Object();
};

// A pager over three items of 400 in a view 1000 wide. The scroll rect and the pager are member
// initializers, so they are ready when the body adds the items and the settings, and two frames
// then lay them out.
struct SnapPager : OnCanvas {
    SnapPager() {
        for (int i = 0; i < 3; ++i) AddRect(scroll.content->Object(), "item", {400, 400});
        pager.activeIcon = "circle";
        pager.deactiveIcon = "dot";
        pager.SetIndicatorInterval(10);
        pager.SetItemIndicatorAlign(ITEM_INDICATOR_ALIGN::TOP);
        pager.OnChangeItem.Subscribe(pager, [this](int index, AnchoredRect&) { changes.push_back(index); });
        RunFrames(2);
    }

    void ExpectCentred(int index) {
        RunFor(0.5f);
        // The view is centred on the stage, so the chosen item's world x is 0 once the snap is
        // over.
        EXPECT_NEAR(scroll.content->Object().Children()[index]->Position().x, 0, 1e-3) << index;
    }

    ScrollRect& scroll = AddScrollRect({1000, 600}, ScrollArea::Axis::Horizontal);
    HorizontalScrollRectSnap& pager = scroll.Object().Add<HorizontalScrollRectSnap>();
    Ints changes;
};

TEST_F(SnapPager, ASwipeTurnsThePageAndASlowDragSnapsToTheClosest) {
    ExpectCentred(0);
    const struct {
        float distance;
        int frames, item;
    } drags[] = {{-1.5f, 30, 0}, {-1.5f, 6, 1}, {-3, 30, 2}, {-4, 6, 2}, {1.5f, 6, 1}};
    // A drag of -1.5 is 144 canvas units, less than half an item of 400: over 30 frames it falls
    // back to item 0, while over 6 frames it counts as a swipe to item 1. The slow -3 is 288
    // units, more than half, and goes on to item 2. The quick -4 finds no further item.
    for (const auto& drag : drags) {
        Drag({0, 0}, {drag.distance, 0}, drag.frames);
        ExpectCentred(drag.item);
    }
    // Only real changes are reported, so the drags that end where they began add nothing.
    EXPECT_EQ(changes, Ints({1, 2, 1}));

    const auto icons = scroll.Object().Find("Indicator")->GetAllInChildren<Sprite>();
    EXPECT_EQ(icons.at(1)->SpriteName() + icons.at(2)->SpriteName(), "circledot");
    // Half the view's height is 300, so the indicators aligned to the top lie 20 below its edge.
    EXPECT_EQ(Vec2(icons.at(2)->LocalPosition() + icons.at(2)->Parent()->LocalPosition()), Vec2(60, 280));
}

TEST_F(SnapPager, ReachesAnyItemFromBeyondTheLeftEnd) {
    // Puts the content where a pull past the first item would leave it.
    scroll.content->anchoredPosition.x = 400;
    pager.Move(1);
    ExpectCentred(1);
    // The items are 0 to 2, and an index past the end throws.
    EXPECT_THROW(pager.Move(3), std::out_of_range);
}

struct LevelNames final : Component, IScrollRectLevel {
    void OnUpdatePage(int, SceneObject&) override {}
    void OnUpdateLevel(int pageIndex, int levelIndex, SceneObject& target) override {
        ++updates;
        // The name carries both indices, so a tap that records it shows which page and level was
        // hit.
        target.SetName(fmt::format("{}-{}", pageIndex, levelIndex));
    }

    int updates = 0;
};

TEST_F(OnCanvas, ALevelGridFillsItsPagesAndReusesThemWhenItShrinks) {
    ScrollRect& scroll = AddScrollRect({960, 768}, ScrollArea::Axis::Horizontal);
    auto& grid = scroll.Object().Add<ScrollRectLevel>();
    auto& names = scroll.Object().Add<LevelNames>();
    std::string tapped;
    grid.eventListener = scroll.Object();
    grid.levelTemplate = {
        "button", [&](SceneObject& level) {
            TouchItem::AddTo(level, {100, 100}).clicked.Subscribe(level, [&] { tapped = level.Name(); });
        }};
    grid.Rebuild(2, 3, 4);
    RunFrames(2);
    // The drag starts on a button and turns to page 1. It must not count as a click on that
    // button.
    Drag({3.3f, 1}, {1, 1}, 6);
    RunFor(0.5f);
    EXPECT_EQ(tapped, "");
    // (3.3, 1) is about (317, 96) on the canvas. Three columns of 320 and four rows of 192 put
    // that in the last column of the second row, level 1 * 3 + 2 = 5.
    Tap(Vec2(3.3f, 1));
    EXPECT_EQ(tapped, "1-5");

    names.updates = 0;
    grid.Rebuild(1, 2, 2);
    RunFrames();
    // Now the cells are 480 by 384, and (240, -192) is the second column of the second row, level
    // 3.
    Tap(Vec2(2.5f, -2));
    EXPECT_EQ(tapped, "0-3");
    EXPECT_EQ(names.updates, 12);
    EXPECT_EQ(canvas.GetAllInChildren<TouchItem>().size(), 4u);
    // The smaller grid shows 4 buttons but keeps all 2 * 3 * 4 = 24 of the larger one, the rest
    // inactive, for later use.
    EXPECT_EQ(canvas.GetAllInChildren<TouchItem>(Search::All).size(), 24u);
}

TEST_F(OnCanvas, APageTemplateGivesThePagesTheirSizeAndLeavesNoSample) {
    ScrollRect& scroll = AddScrollRect({960, 768}, ScrollArea::Axis::Horizontal);
    auto& grid = scroll.Object().Add<ScrollRectLevel>();
    grid.pageTemplate = {"page", [](SceneObject& page) { page.Add<AnchoredRect>().extraSize = {480, 192}; }};
    grid.levelTemplate = {"button", [](SceneObject& level) { TouchItem::AddTo(level, {100, 100}); }};
    grid.Rebuild(2, 2, 1);
    RunFrames(2);

    Ints places;
    for (const TouchItem* level : canvas.GetAllInChildren<TouchItem>())
        places.push_back(std::lround(canvas.ToLocal(level->Position()).x));
    // Pages 480 wide with two columns have their levels 120 to either side of the page's middle.
    // The middles are 0 and 480, which gives -120, 120, 360 and 600.
    EXPECT_EQ(places, Ints({-120, 120, 360, 600}));
    // The content is the only child, so no page made for measuring stays behind.
    EXPECT_EQ(scroll.Object().ChildCount(), 1);
}

TEST(Shadow, IsDrawnBehindItsSprite) {
    const Color red = Color::Hex(0xFF0000), blue = Color::Hex(0x0000FF);
    SceneObject& object = Stage().AddChild("thing");
    object.Add<Sprite>("white", Vec2(4, 4), red);
    object.Add<Shadow>(Vec2(1, 0)).effectColor = blue;
    RunFrames();
    const Image image = Capture::Window();
    // A unit is 48 pixels here, so the sprite covers x from 174 to 366 and its shadow, moved by
    // one unit, from 222 to 414. Both cover pixel 270, where red must win, and only the shadow
    // reaches 390.
    EXPECT_EQ(image.Pixel(270, 480), red);
    EXPECT_EQ(image.Pixel(390, 480), blue);
}

// Supplies 50 rows of 100 each and records which row stands for which index. A row that was given
// a new index without being released first would appear under both, and so fail the comparison.
struct Rows final : IAutoContentGenerator {
    void OnRelease(AnchoredRect& row) override {
        // The release names only the row, so its entry is looked up by address, and this is done
        // before the row is destroyed.
        std::erase_if(shown, [&](const auto& entry) { return entry.second == &row; });
        row.Object().Destroy();
    }
    AnchoredRect* OnInstantiate() override { return &SceneObject::Create("row").Add<AnchoredRect>(); }
    void OnUpdateItemInfo(int index, AnchoredRect& row) override { shown[index] = &row; }
    float GetTotalSize() override { return 5000; }
    float GetSize(int) override { return 100; }

    Ints Indices() const {
        Ints indices;
        for (const auto& [index, row] : shown) {
            indices.push_back(index);
            // A row's middle lies half a row below its upper edge: row 3 belongs at -350.
            EXPECT_NEAR(row->LocalPosition().y, -100 * index - 50, 0.01f);
        }
        return indices;
    }

    std::map<int, AnchoredRect*> shown;
};

TEST_F(OnCanvas, AListKeepsTheItemsInViewThroughDragsAndJumps) {
    ScrollRect& scroll = AddScrollRect({500, 300}, ScrollArea::Axis::Vertical);
    AnchoredRect& content = *scroll.content;
    content.pivot = content.anchorMin = Pivot::TopLeft;
    content.anchorMax = Pivot::TopRight;
    auto& list = content.Object().Add<VerticalAutoContent>();
    list.viewRectTransform = scroll.Object().Get<AnchoredRect>();
    // Without inertia the content stops where the finger leaves it, so the rows in view can be
    // worked out exactly.
    scroll.inertia = false;
    const auto rows = std::make_shared<Rows>();
    list.SetGenerator(rows);
    RunFrames(2);
    EXPECT_EQ(rows->Indices(), Ints({0, 1, 2}));

    // 1.56 units are about 150 on the canvas. The view of 300 then spans 150 to 450, which touches
    // rows 1 to 4.
    Drag({0, -1}, {0, 0.56f});
    EXPECT_EQ(rows->Indices(), Ints({1, 2, 3, 4}));
    const std::pair<float, Ints> jumps[] = {{3050, {30, 31, 32, 33}}, {950, {9, 10, 11, 12}}, {4710, {46, 47, 48, 49}}};
    for (const auto& [position, indices] : jumps) {
        content.anchoredPosition.y = position;
        // A jump leaves none of the former rows in view, so all have to be replaced. At 3050 the
        // view reaches to 3350 and shows rows 30 to 33.
        RunFrames(2);
        EXPECT_EQ(rows->Indices(), indices);
    }
}

TEST_F(OnCanvas, TheSafeAreaAvoidsTheNotchAndStaysUpright) {
    AnchoredRect& area = AddRect(canvas, "area");
    area.Object().Add<ExtensibleSafeArea>();
    area.Object().Add<PortraitSafeArea>();
    area.Object().Add<IosNotchOffsetSafeAreaExtension>().topRatioOffset = 0.05f;
    Display::OverrideSafeArea({{0, 0}, {540, 864}});
    RunFrames(2);
    // 864 of 960 pixels are 0.9 of the height. The notch offset has no effect until the runtime is
    // iOS.
    EXPECT_EQ(area.anchorMax, Vec2(1, 0.9f));

    device::Script::Always("system.runtime", "ios");
    Display::Resize(1920, 1080);
    Display::OverrideSafeArea({{0, 0}, {1920, 972}});
    RunFrames(2);
    // On the wide screen the area narrows to 0.422 of 1920, about 810 pixels or three quarters of
    // the height, centred. The top is 972 / 1080 = 0.9 plus the offset of 0.05.
    EXPECT_NEAR(area.anchorMin.x, 0.289f, 1e-3);
    EXPECT_LT(glm::distance(area.anchorMax, Vec2(0.711f, 0.95f)), 1e-3);
}

TEST_F(OnCanvas, AButtonTintsAllItsGraphicsAndItsShadowSinksOnlyUnderThePointer) {
    SceneObject& object = AddRect(canvas, "button", {400, 200}).Object();
    auto& icon = object.AddChild("icon").Add<Sprite>("dot", Vec2(50, 50), Color{0.5f, 1, 1, 1});
    const auto& shadow = object.Add<Shadow>(Vec2(6, -6));
    {
        // The graphic, the colors and the shadow effect are all in place before the button is set
        // up at the end of this block.
        const Building building;
        auto& button = object.Add<ButtonGraphics>();
        button.targetGraphic = object.Add<Sprite>("round_20");
        button.colors.pressedColor = {0.5f, 0, 0, 1};
        button.colors.selectedColor = {0, 1, 0, 1};
        object.Add<SelectableEffectShadow>();
    }
    const auto expectSoon = [&](Color color, Vec2 distance) {
        RunFor(0.2f);
        EXPECT_EQ(icon.GetColor(), color);
        EXPECT_EQ(shadow.effectDistance, distance);
    };
    RunFrames();
    Press({0, 0});
    // The tint multiplies the icon's own color: 0.5 * 0.5 = 0.25 for red, and 0 for green and
    // blue.
    expectSoon({0.25f, 0, 0, 1}, {0, 0});
    MoveTo({0, 5});
    // Off the button, but still held, the tint stays pressed while the shadow comes back out.
    expectSoon({0.25f, 0, 0, 1}, {6, -6});
    Release();
    // Letting go outside leaves the button selected. The tap elsewhere then takes the selection
    // away and restores the icon's own color.
    expectSoon({0, 1, 0, 1}, {6, -6});
    Tap(Vec2(0, 5));
    expectSoon({0.5f, 1, 1, 1}, {6, -6});
}

TEST_F(OnCanvas, WorldPositionsAreGivenInTheReferenceHeightsUnits) {
    auto& scaled = *canvas.Get<Canvas>();
    scaled.scaler = {.referenceResolution = {1080, 960}, .matchesHeight = false};
    RunFrames();
    // The window is 20 units high and the reference height 960, so a unit counts 48, although
    // matching the width makes the canvas itself 1920 high. The depth is dropped.
    EXPECT_LT(glm::distance(CanvasConvertUtils::ConvertToCanvasPosition({1, 10, 3}, &scaled), Vec3(48, 480, 0)), 0.01f);
    // Without a canvas the position comes back unchanged, depth included.
    EXPECT_EQ(CanvasConvertUtils::ConvertToCanvasPosition({1, 2, 3}, nullptr), Vec3(1, 2, 3));
}

}  // namespace
