/*
 * Runs the small animated and measured parts of the interface in a simulated scene and compares
 * positions, scales, alphas and mesh data after a given number of frames or seconds. Input is fed
 * in as presses, moves and scrolls, and nothing advances until a helper runs frames, so the length
 * of each run decides which phase of an animation is seen. Many tests interrupt an animation
 * halfway, because a second start or a deactivation must not leave a half-finished value behind as
 * the new resting state.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/steps.h"
#include "engine/input/input.h"
#include "engine/loop/application.h"
#include "engine/scene/clip.h"
#include "engine/time/clock.h"
#include "style/controls.h"
#include "support/frames.h"
#include "ui/input/input_manager.h"
#include "ui/motion/chain_pop_builder.h"
#include "ui/motion/pudding_animation.h"
#include "ui/motion/scale_effects.h"
#include "ui/motion/scene_object_ext2.h"
#include "ui/motion/tween_ext.h"
#include "ui/sprites/screen_measures.h"
#include "ui/sprites/sprite_shapers.h"
#include "ui/sprites/tile_sliced_geometry.h"
#include "ui/sprites/ui_scrollbar_ext.h"
#include "ui/widgets/count_and_start.h"
#include "ui/widgets/message_block.h"
#include "ui/widgets/progress_bar.h"
#include "ui/widgets/safe_area.h"
#include "ui/widgets/text_wrap.h"

using namespace test;
using namespace SceneObjectTweenExt;

namespace {

TEST(TweenExt, FadeInGivesTranslucentPartsTheirAlphaBack) {
    SceneObject& panel = Stage().AddChild("panel");
    const Sprite& glass = style::AddPill(panel, {}, {2, 1});
    const Label& label = style::AddLabel(panel, "text");
    TweenFadeOut(panel, 0.2f);
    RunFor(0.3f);
    EXPECT_EQ(glass.Alpha() + label.Alpha(), 0);
    TweenFadeIn(panel, 0.2f);
    RunFor(0.3f);
    // Both alphas were 0 a moment ago, so the value to return to cannot be read from the parts
    // themselves. The glass must come back to its own alpha and not to the label's 1.
    EXPECT_EQ(glass.Alpha(), style::kGlass.a);
    EXPECT_EQ(label.Alpha(), 1);
}

TEST(TweenExt, SecondCallEndsTheFirstWithoutItsCallback) {
    SceneObject& thing = Stage().AddChild("thing", {1, 2});
    // The animations share one object and run one after another, so each must leave it at rest for
    // the next.
    const std::function<void(Action)> animations[] = {
        [&](Action done) { TweenShake(thing, 0.5f, 1, done); },
        [&](Action done) { TweenStamp(thing, {}, done); },
        [&](Action done) { TweenScaleUpDown(thing, 0.3f, 2, 2, done); },
        [&](Action done) {
            // The target has the object's own x and y but a z of 9, and the object must still end
            // with its z at 0.
            TweenTrace(thing, {1, 2, 9}, 0.5f, done);
        },
    };
    for (const auto& animate : animations) {
        int calls = 0;
        // The first callback would add 10 and the second adds 1, so a total of 1 proves both that
        // the first was dropped and that the second ran exactly once.
        animate([&] { calls += 10; });
        RunFrames(7);
        // At rest the sum is (1, 2, 0) + (1, 1, 1) = (2, 3, 1). Adding the two lets one check
        // notice a change of place as well as of size.
        EXPECT_NE(thing.Position() + thing.LocalScale(), Vec3(2, 3, 1));
        animate([&] { ++calls; });
        RunFor(1);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(thing.Position(), Vec3(1, 2, 0));
        EXPECT_EQ(thing.LocalScale(), Vec3(1));
    }
}

TEST(MessageBlock, DimsSpinsAndComesBackWhileStillFadingOut) {
    Stage();
    MessageBlock& block = MessageBlock::Create();
    block.Show(Camera::Main());
    RunFrames(60);
    EXPECT_NEAR(block.circle->LocalRotation(), 168, 0.1f);
    block.Hide();
    RunFrames(5);
    block.Show(Camera::Main());
    // A whole second outlasts the fade begun by the first Hide. If that fade were still alive, it
    // would take the alpha below 0.5 or switch the block off in this time.
    RunFor(1);
    EXPECT_TRUE(block.plane->IsRunning());
    EXPECT_EQ(block.plane->Alpha(), 0.5f);
    block.Hide();
    RunFor(1);
    EXPECT_FALSE(block.IsActive());
}

TEST(ChainPop, RowsPopFromTheTopAndEndAtTheirSizeAlsoWhenRestarted) {
    SceneObject& panel = Stage().AddChild("panel");
    std::vector<TouchItem*> items;
    for (const Vec2& at : {Vec2(0, 0), Vec2(0, 2), Vec2(2, 2)})
        items.push_back(&TouchItem::AddTo(panel.AddChild("item", at), {1, 1}));
    panel.Add<ChainPopBuilder>();
    RunFrames(5);
    // Items 1 and 2 share a height of 2 and so form one row, which must be ahead of item 0 below
    // it.
    EXPECT_EQ(items[1]->LocalScale(), items[2]->LocalScale());
    EXPECT_GT(items[1]->LocalScale().x, items[0]->LocalScale().x);
    // The items are only partly grown here. A restart that took their present scale for the final
    // one would never bring them back to 1.
    panel.SetActive(false);
    panel.SetActive(true);
    RunFor(1);
    for (const TouchItem* item : items) EXPECT_EQ(item->LocalScale(), Vec3(1));
}

TEST(PressFeedback, GrowsWhileHeldAndComesBackWhereverThePressEnds) {
    SceneObject& button = Stage().AddChild("button");
    SceneObject& icon = button.AddChild("icon");
    TouchItem::AddTo(button, {2, 2});
    button.Add<ButtonScaleUp>();
    button.Add<UIScaleUpDown>().icon = {icon};
    RunFrames();
    Press({0, 0});
    RunFor(0.3f);
    // One effect scales the button and the other its icon. The icon is a child of the button, so
    // its world scale is the product, 1.32.
    EXPECT_FLOAT_EQ(icon.WorldScale().x, 1.1f * 1.2f);
    // The touch area is only 2 by 2, so this release happens outside it and must still end the
    // press.
    MoveTo({5, 5});
    Release();
    RunFor(0.3f);
    EXPECT_EQ(icon.WorldScale(), Vec3(1));
}

TEST(SceneObjectExt2, RecursiveFadesHideAndShowAndSlidesAddUp) {
    using namespace KSCommon::SceneObjectExt2;
    SceneObject& panel = Stage().AddChild("panel");
    const Label& label = style::AddLabel(panel, "text");
    // The panel has nothing of its own to fade, only a child with a label, so the fade that does
    // not descend has no tween to run.
    EXPECT_FALSE(FadeIn(panel, 1).IsAlive());
    FadeInRecursively(panel, 1, 0.5f);
    RunFrames(5);
    FadeOutRecursively(panel, 0.2f);
    // The fade in had only five frames, so reading 0.5 here means that starting the fade out first
    // took it to its end.
    EXPECT_EQ(label.Alpha(), 0.5f);
    RunFor(1);
    EXPECT_FALSE(panel.IsActive());

    // All three run at once on the same position, so each must add its own steps instead of
    // setting the place outright. Across, 2 + 1 gives 3; upwards the slide gives 1, and the bounce
    // returns to where it began.
    SlideX(panel, 2, 0.5f);
    SlideLocal(panel, {1, 1, 0}, 0.5f);
    Bounce(panel, {0, 1, 0}, 0.2f, 2, "hop");
    RunFor(1);
    EXPECT_EQ(panel.Position(), Vec3(3, 1, 0));
}

TEST(Pudding, DeactivationRestoresTheScale) {
    SceneObject& thing = Stage().AddChild("thing");
    PuddingAnimation::Do(thing);
    RunFor(0.6f);
    EXPECT_NEAR(thing.LocalScale().x, 1.02f, 1e-3);
    thing.SetActive(false);
    // The extra second shows that the animation does not go on writing the scale after the
    // deactivation.
    RunFor(1);
    EXPECT_EQ(thing.LocalScale(), Vec3(1));
}

TEST(CountAndStart, ShowsEachPictureInTurn) {
    auto& count = Stage().Add<CountAndStart>();
    count.countObject = style::AddSprite(count.Object(), "dot");
    count.spriteNames = {"ring", "circle"};
    count.StartCount();
    // The two checks fit one second for each picture: 1.7 falls within the second picture, and 2.3
    // lies past both.
    RunFor(1.7f);
    EXPECT_EQ(count.countObject->SpriteName(), "circle");
    EXPECT_FALSE(count.IsCountEnd());
    RunFor(0.6f);
    EXPECT_TRUE(count.IsCountEnd());
}

TEST(ProgressBar, MasksSmallValuesAndStretchesLargeOnes) {
    MaskProgressBar& bar = AddProgressBar(Stage(), {});
    const struct {
        int value, max;
        float width, visible;
        const char* text;
    } cases[] = {
        {1, 20, 1, 0.05f, "1 / 20"}, {3, 10, 0.3f, 1, "3 / 10"}, {12, 10, 1, 1, "10 / 10"}, {0, 0, 1, 0, "0 / 0"}};
    // A small share keeps the bar at full width and shows only part of it: 1 / 20 leaves 0.05
    // visible. A larger one narrows the bar itself: 3 / 10 gives a width of 0.3, all visible.
    // Values above the maximum are cut to it, and 0 / 0 shows an empty bar instead of dividing by
    // zero.
    for (const auto& c : cases) {
        bar.SetMaxValue(c.max);
        bar.SetValue(c.value);
        EXPECT_NEAR(bar.core->Dimensions().x / bar.coreMaxWidth, c.width, 1e-4) << c.text;
        EXPECT_FLOAT_EQ(bar.core->visiblePart.max.x, c.visible) << c.text;
        EXPECT_EQ(bar.progressLabel->Text(), c.text);
    }
}

TEST(TextWrap, WritesOnlyChangesAndKeepsItsValueWithoutALabel) {
    Label& label = style::AddLabel(Stage(), "");
    TextWrap<int> wrap(label, 5);
    // The label is changed behind the wrap's back, so the text survives only if setting the same
    // value writes nothing.
    label.SetText("untouched");
    wrap.SetValue(5);
    EXPECT_EQ(label.Text(), "untouched");
    wrap.SetCustomConverter([](int value) { return fmt::format("{}k", value / 1000); });
    wrap.SetValue(2001);
    EXPECT_EQ(label.Text(), "2k");

    TextWrap<int> blind(nullptr);
    blind.SetValue(3);
    EXPECT_EQ(blind.Value(), 3);
    // The wrap is both created and set without a label, yet the message is logged just once.
    EXPECT_EQ(Logged("---- all TextCore are null"), 1);
}

TEST(InputManager, ReportsDragsOnlyForMovementAndNothingWhileTimeStands) {
    using Manager = InputManagerWithStylusPen;
    auto& manager = SceneObject::Create("input").Add<Manager>();
    std::string heard;
    Manager::onMouseDown.Subscribe(manager, [&](Vec2) { heard += "down "; });
    Manager::onMouseDrag.Subscribe(manager, [&](Vec2) { heard += "drag "; });
    Manager::onMouseUp.Subscribe(manager, [&](Vec2) { heard += "up "; });
    Manager::onEscape.Subscribe(manager, [&] { heard += "escape "; });
    Press({1, 1});
    RunFor(1);
    MoveTo({2, 1});
    Release();
    // Less than a hundred-thousandth of a pixel is no drag.
    Input::Feed::Move({100, 100});
    Input::Feed::Button(MouseButton::Left, true);
    RunFrames();
    // The next float above 100 is about 0.0000076 away, which is below the limit. The first press,
    // which moved a whole unit, is heard with two drags, this one with one.
    Input::Feed::Move({std::nextafter(100.f, 101.f), 100});
    RunFrames();
    Input::Feed::Button(MouseButton::Left, false);
    RunFrames();
    PressBack();
    PressBack();
    // The pause separates the two back presses, heard as a single escape, from the one below, so
    // that the last is silent because time stands and not because it follows closely.
    RunFor(1);
    Time::SetScale(0);
    Tap(Vec2(0, 0));
    PressBack();
    EXPECT_EQ(heard, "down drag drag up down drag up escape ");
}

TEST(SafeArea, ControlMovesClearOfTheNotch) {
    Display::OverrideSafeArea({{0, 24}, {540, 912}});
    SceneObject& stage = Stage();
    const auto &top = stage.AddChild("top").Add<SafeAreaControl>(),
               &bottom = stage.AddChild("bottom").Add<SafeAreaControl>(true);
    RunFrames(2);
    // The safe rectangle ends 48 pixels below the top of a screen 960 high and begins 24 above its
    // bottom. At 48 pixels to a unit, the controls move 1 down and 0.5 up.
    EXPECT_FLOAT_EQ(top.Position().y, -1);
    EXPECT_FLOAT_EQ(bottom.Position().y, 0.5f);
}

TEST(TileSliced, LastTileIsCutUnlessTheSpriteGrowsToFit) {
    const SpriteDefinition picture{.untrimmedSize = {4, 4}, .quad = {{0, 0}, {4, 4}}, .texelSize = {0.1f, 0.1f}};
    TileSlicedSpriteGeometry::Layout layout{{70, 40}, Vec2(0.25f), Vec2(0.25f)};
    for (const auto& [isFit, width, lastU] : {std::tuple{false, 7.f, 0.5f}, {true, 8.f, 0.75f}}) {
        layout.isFit = isFit;
        const Mesh mesh = TileSlicedSpriteGeometry::MakeMesh(picture, layout);
        // A border of a quarter is 1 unit of the 4, which leaves a middle tile of 2. A width of 7
        // has 5 between its borders, filled by two whole tiles and half a third, so there are 5
        // columns and 3 rows of 4 vertices each.
        EXPECT_EQ(mesh.vertices.size(), 4u * 5 * 3);
        EXPECT_FLOAT_EQ(mesh.Bounds().Width(), width);
        EXPECT_FLOAT_EQ(mesh.vertices.back().x, width / 2 - 1);
        // The last vertex is the upper right corner of the last middle tile. Cut in half, the tile
        // ends at 0.25 + 0.5 / 2 = 0.5; whole, it ends at 0.75.
        EXPECT_EQ(mesh.uvs.back(), Vec2(lastU, 0.75f));
        EXPECT_EQ(std::ranges::max(mesh.triangles), 59);
    }
}

TEST(SpriteExpand, BordersKeepTheirSizeUnderScale) {
    auto& drawer = Stage().AddChild("plate").Add<MeshDrawer>(Mesh::Quad({{0, 0}, {1, 1}}));
    auto& expand = drawer.Object().Add<SpriteExpand>();
    RunFrames();
    drawer.SetLocalScale(Vec3(4, 2, 1));
    expand.Commit();
    // Nine quads of two triangles make 54 indices. Vertex 6 is the lower right inner corner of the
    // 4 by 4 grid, and it must lie 0.1 from both edges in the world although the scale differs by
    // axis.
    EXPECT_EQ(drawer.mesh.triangles.size(), 54u);
    EXPECT_LT(glm::distance(drawer.ToWorld(drawer.mesh.vertices.at(6)), Vec3(3.9f, 0.1f, 0)), 1e-4f);
}

// Refers to objects in the scene and owns neither of them.
struct ListWithBar {
    ScrollArea& list;
    const Sprite& thumb;
};

// A list of `contentLength` in a view of 10 by 10, with its bar.
ListWithBar AddListWithBar(SceneObject& parent, float contentLength = 40) {
    ScrollArea& list = style::AddScrollList(parent, "list", Rect::Around({0, 0}, {10, 10}));
    list.SetContentLength(contentLength);
    return {list, *UIScrollbarExt::AddTo(list).Object().GetInChildren<Sprite>()};
}

TEST(Scrollbar, ShowsOnlyWhileTheListMoves) {
    const auto [list, thumb] = AddListWithBar(Stage());
    Drag({0, -4}, {0, 4}, 30);
    EXPECT_EQ(thumb.Alpha(), 0.5f);
    list.SetValue(1);
    RunFor(1);
    EXPECT_EQ(thumb.Alpha(), 0);
    EXPECT_NEAR(thumb.WorldBounds().min.y, -5, 1e-3);
    EXPECT_NEAR(thumb.Size().y, 2.375f, 1e-3);

    Input::Feed::Scroll(3);
    RunFor(0.25f);
    EXPECT_EQ(thumb.Alpha(), 0.5f);
}

TEST(Scrollbar, NeverShowsWhereTheListHasNothingMoreToShow) {
    const auto [list, thumb] = AddListWithBar(Stage());
    // From the far end, the shorter content forces the list back to 0, and even that movement must
    // not bring the bar up.
    list.SetValue(1);
    RunFor(1);
    // As when a short list of words takes the place of a long one.
    list.SetContentLength(8);
    RunFor(0.25f);
    EXPECT_EQ(list.Offset(), 0);
    EXPECT_EQ(thumb.Alpha(), 0);
    Drag({0, -4}, {0, 4}, 30);
    EXPECT_EQ(thumb.Alpha(), 0);
}

TEST(Scrollbar, ThumbFollowsTheContentWhileDraggingAndGliding) {
    const auto [list, thumb] = AddListWithBar(Stage());
    // The thumb is 2.375 long and runs down the list's 10.
    const auto expectedTop = [&list] { return 5 - 7.625f * list.Value(); };
    Press({0, -4});
    for (int step = 1; step <= 16; ++step) {
        MoveTo({0, -4 + step * 0.5f});
        // At value 0 the top is at 5. At value 1 it is at -2.625, which puts the lower end at -5,
        // the bottom of the list.
        EXPECT_NEAR(thumb.WorldBounds().max.y, expectedTop(), 1e-3) << step;
    }
    const float letGoAt = list.Value();
    Release();
    for (int frame = 0; frame < 20; ++frame) {
        RunFrames();
        EXPECT_NEAR(thumb.WorldBounds().max.y, expectedTop(), 1e-3) << frame;
    }
    // Without this the loop above might have watched a list that was not gliding at all.
    EXPECT_GT(list.Value(), letGoAt + 0.01f);
    EXPECT_GT(thumb.Alpha(), 0);
}

TEST(Scrollbar, LiesWithinTheRightEdgeOfAListInAScaledPanel) {
    SceneObject& panel = Stage().AddChild("panel", {1, 0});
    panel.SetLocalScale(0.5f);
    const auto [list, thumb] = AddListWithBar(panel);
    // The width comes from millimetres on the screen, so the panel's scale must not change it. The
    // length does follow the scale: 2.375 * 0.5 = 1.1875.
    const float width = SpriteRoot::KSTool::ConvertMillimeterToWorldLength(Camera::Of(list), 0.5f);
    Drag({1, -2}, {1, 2}, 30);
    const Rect bar = thumb.WorldBounds();
    // The list spans -1.5 to 3.5 across and -2.5 to 2.5 up in the world.
    EXPECT_NEAR(bar.Width(), width, 1e-4);
    EXPECT_NEAR(bar.max.x, 3.5f - 1.5f * width, 1e-4);
    EXPECT_NEAR(bar.Height(), 1.1875f, 1e-3);
    EXPECT_LT(bar.max.y, 2.5f);
    EXPECT_GT(bar.min.y, -2.5f);
}

TEST(Scrollbar, LiesAtTheRightEdgeOfWhatIsSeenOfItsList) {
    const float width = SpriteRoot::KSTool::ConvertMillimeterToWorldLength(Camera::Of(Stage()), 0.5f);
    const float viewEdge = Camera::Of(Stage())->View().max.x;
    // Lists 10 wide: within the view, cut by its edge, and wholly beside it, as the page of a pager not turned to yet.
    const struct { float center, right; } cases[] = {{0, 5}, {3, viewEdge}, {11.25f, 16.25f}, {-11.25f, -6.25f}};
    // The bar keeps one and a half of its widths from the edge. A list centred on 3 reaches to 8,
    // beyond the view, so the view's edge counts; a list wholly outside keeps its own edge.
    for (const auto& c : cases) {
        const auto [list, thumb] = AddListWithBar(Stage().AddChild("page", {c.center, 0}));
        RunFrames();
        EXPECT_NEAR(thumb.WorldBounds().max.x, c.right - 1.5f * width, 1e-4) << c.center;
    }
}

TEST(Scrollbar, RunsDownWhatTheClipShowsOfAListThatHangsFromItsMiddle) {
    // As the editor's board, whose rows lie about its middle.
    SceneObject& window = Stage().AddChild("window");
    window.Add<Clip>(Rect::Around({}, {10, 9.7f}));
    auto& list = window.Add<ScrollArea>();
    list.content = window.AddChild("content");
    list.SetVisibleLength(9.7f);
    list.SetContentLength(20);
    const Sprite& thumb = *UIScrollbarExt::AddTo(list).Object().GetInChildren<Sprite>();
    RunFrames();
    // The clip is 9.7 high around 0, so the thumb's run starts at 4.85 and ends at -4.85.
    EXPECT_NEAR(thumb.WorldBounds().max.y, 4.85f, 1e-3);
    list.SetValue(1);
    RunFrames();
    EXPECT_NEAR(thumb.WorldBounds().min.y, -4.85f, 1e-3);
}

TEST(Scrollbar, DrawsNoFrameOnceTheListStandsStill) {
    const auto [list, thumb] = AddListWithBar(Stage());
    Drag({0, -4}, {0, 4}, 30);
    // The glide, then the fade.
    RunFor(3);
    ASSERT_EQ(thumb.Alpha(), 0);
    // This call uses up whatever change is still pending, so that the next one answers for the 30
    // frames alone.
    engine::DrawIfChanged(false);
    RunFrames(30);
    EXPECT_FALSE(engine::DrawIfChanged(false));
}

TEST(Scrollbar, TakesNoInputMeantForTheList) {
    const auto [list, thumb] = AddListWithBar(Stage());
    int clicks = 0;
    // The row's button lies beneath the thumb, so a click is counted only if the tap passes
    // through the bar.
    style::AddButton(*list.content, {3, -1.2f}, {.caption = "row", .onClick = [&] { ++clicks; }});
    RunFrames();
    const Vec2 onBar = thumb.WorldBounds().Center();
    Tap(onBar);
    EXPECT_EQ(clicks, 1);
    Drag(onBar, onBar + Vec2(0, 3), 30);
    EXPECT_GT(list.Offset(), 2);
}

}  // namespace
