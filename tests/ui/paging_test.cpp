/*
 * Drives two kinds of pager by simulated drags and direct calls and checks where their pages come
 * to rest. A listener on the stage writes the pagers' callbacks into one string, so that a single
 * comparison covers which calls came, with which index and in what order. The choice of the target
 * page is checked first as plain arithmetic, without a scene.
 */
#include <gtest/gtest.h>

#include "engine/loop/application.h"
#include "support/frames.h"
#include "ui/paging/ui_scroll_page.h"
#include "ui/paging/ui_scroll_page_manually.h"

using namespace test;

namespace {

struct Listener final : Component, IScrollPageManually, IScrollLevel {
    Listener() {
        OnMessage("OnCompleteSwipe", [this](const Param& before) { Note("from", *before.As<int>()); });
    }
    void OnChangedPage(UIScrollPageManually&, SceneObject&, int index) override { Note("to", index); }
    void OnUpdatePage(UIScrollPageManually&, SceneObject&, int index) override { Note("show", index); }
    void OnChangedPage(UIScrollPage&, SceneObject& page, int index) override { Note(page.Name() + "=", index); }
    void OnUpdatePage(UIScrollPage&, SceneObject&, int) override {}
    void OnUpdateLevel(UIScrollPage&, SceneObject&, int, int level, bool& enable) override { enable = level < 39; }

    void Note(const std::string& what, int index) { heard += what + std::to_string(index) + " "; }
    std::string heard;
};

TEST(PagingRules, SlowDragsGoByDistanceAndFlicksBySpeed) {
    // With four pages the highest target is 3, so a flick forward from page 3 stays there. A flick
    // of 0.02 within 0.1 turns the page, where a slow drag of 0.05 does not.
    const struct {
        PagingRules::Swipe swipe;
        int expected;
    } cases[] = {{{1, 0.05f, 1}, 1},   {{1, 0.07f, 1}, 2},      {{1, -0.02f, 0.1f}, 0}, {{3, 0.02f, 0.1f}, 3},
                 {{1, 0.1f, 1, 1}, 1}, {{1, 0.1f, 0.1f, 1}, 2}, {{0, 0.6f, 1, 2}, 2},   {{0, -0.3f, 0.1f, -1}, 0}};
    for (const auto& c : cases) EXPECT_EQ(PagingRules().TargetPage(c.swipe, 4), c.expected) << &c - cases;
}

TEST(Pager, SnapsToPagesUnderRealDragsAndFollowsTheWindow) {
    SceneObject& stage = Stage();
    auto& listener = stage.Add<Listener>();
    auto& pager = AddPager<UIScrollPageManually>(stage, "pager", {}, {10, 6});
    pager.pageLengthIsScreen = false;
    pager.eventListener = stage;
    pager.pageIconAlign = PAGE_ICON_ALIGN::BOTTOM;
    for (int i = 0; i < 4; ++i) pager.AddPage(pager.PageRoot()->AddChild("page"));
    pager.UpdatePageCount();

    Drag({2, 0}, {-1, 0});
    RunFor(1);
    // Page 1 is shown together with its neighbours 0 and 2, so Page3 must be inactive below.
    EXPECT_EQ(std::exchange(listener.heard, ""), "show1 show0 show2 to1 from0 ");
    EXPECT_NEAR(pager.PageRoot()->Find("Page1")->Position().x, 0, 1e-4);
    EXPECT_FALSE(pager.PageRoot()->Find("Page3")->IsActive());
    EXPECT_EQ(pager.Object().Find("PageIcons")->Children().front()->LocalPosition().x, -0.25f);

    pager.ChangePage(9, true);
    RunFrames(5);
    Tap(Vec2(0, 0));
    RunFor(1);
    Drag({2, 0}, {-2, 0});
    RunFor(1);
    EXPECT_NEAR(pager.PageRoot()->Find("Page3")->Position().x, 0, 1e-4) << "caught in flight, then pulled past the end";

    pager.pageLengthIsScreen = true;
    Display::Resize(720, 960);
    RunFrames();
    // The view stays 20 units high, so 720 by 960 pixels make it 15 wide, and Page2 lies one such
    // width left of Page3.
    EXPECT_NEAR(pager.PageRoot()->Find("Page2")->Position().x, -15, 1e-4);
    pager.Clear();
    pager.GoToNextPage();
    EXPECT_EQ(pager.PageIndex(), 0);
}

TEST(Pager, ThreeCopiesServeAnyNumberOfLevelPages) {
    SceneObject& stage = Stage();
    stage.SetActive(false);
    auto& listener = stage.Add<Listener>();
    auto& pager = AddPager<UIScrollPage>(stage, "pager", {}, {10, 6});
    pager.eventListener = stage;
    pager.designInEditor = false;
    pager.useLevelPackage = true;
    pager.packageWidth = pager.packageHeight = 2;
    // The pager first becomes active here, with its settings already in place.
    stage.SetActive(true);
    pager.SetPageCount(10);
    pager.ChangePage(9, false);

    EXPECT_EQ(listener.heard, "Page9=9 ");
    // Three copies stand in for ten pages. On the last page only two are active, as nothing
    // follows page 9.
    EXPECT_EQ(stage.GetAllInChildren<PackagePage>(Search::All).size(), 3u);
    const auto shown = stage.GetAllInChildren<PackagePage>();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1]->Item(2)->Position(), Vec3(-0.5f, -0.5f, -1));
    // Levels count on from page to page, four to each: page 9 holds 36 to 39, and the listener
    // enables only those below 39.
    EXPECT_TRUE(shown[1]->Item(2)->IsActive());
    EXPECT_FALSE(shown[1]->Item(3)->IsActive());
}

}  // namespace
