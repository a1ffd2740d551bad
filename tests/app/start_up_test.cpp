/*
 * Prepares the game on the test engine and checks that lists built with the style kit come with a
 * scrollbar whose thumb follows a drag. The bars are found by searching the scene, as the calls
 * that add the lists don't return them.
 */
#include "app/start_up.h"

#include <gtest/gtest.h>

#include "engine/scene/clip.h"
#include "style/controls.h"
#include "support/frames.h"
#include "ui/sprites/ui_scrollbar_ext.h"

using namespace test;

TEST(StartUp, GivesTheStyleKitsListsAScrollbarThatFollowsTheirScroll) {
    PrepareGame(TheEngine());
    SceneObject& stage = Stage();
    ScrollArea& list = style::AddScrollList(stage, "list", Rect::Around({0, 0}, {10, 10}));
    style::AddScrollList(stage, "row", Rect::Around({0, 7}, {10, 2}), ScrollArea::Axis::Horizontal);
    const auto bars = stage.GetAllInChildren<UIScrollbarExt>(Search::All);
    // Two lists but one bar: the horizontal one gets none.
    ASSERT_EQ(bars.size(), 1u);

    // Four times the height of the area, so there is something to scroll.
    list.SetContentLength(40);
    const Sprite& thumb = *bars.front()->Object().GetInChildren<Sprite>();
    RunFrames();
    const float top = thumb.WorldBounds().max.y;
    Drag({0, -4}, {0, 4}, 30);
    EXPECT_GT(thumb.Alpha(), 0);
    // Dragging the content up moves the thumb down.
    EXPECT_LT(thumb.WorldBounds().max.y, top - 1);
}

TEST(StartUp, GivesALongDropDownListAScrollbar) {
    PrepareGame(TheEngine());
    DropDown& dropDown = style::AddDropDown(Stage(), "choice", {0, 6}, {6, 1}, std::vector<std::string>(12, "option"));
    // The list and its bar are looked up after the tap that opens them.
    Tap(dropDown);
    const auto bars = SceneObject::FindAll<UIScrollbarExt>();
    ASSERT_EQ(bars.size(), 1u);
    const Sprite& thumb = *bars[0]->Object().GetInChildren<Sprite>();
    const Rect list = bars[0]->Object().Parent()->Find("list")->Get<Clip>()->WorldArea();
    // Starts and ends one unit inside the visible list, so that the drag lands on it.
    Drag({0, list.min.y + 1}, {0, list.max.y - 1}, 30);
    EXPECT_GT(thumb.Alpha(), 0);
    EXPECT_LT(thumb.WorldBounds().max.x, list.max.x);
    EXPECT_GT(thumb.WorldBounds().min.y, list.min.y);
}
