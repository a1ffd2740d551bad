/*
 * Checks the kit's geometry, outline, random and texture helpers by comparing exact results, and
 * its scene components by running frames. The pure helpers are called directly, with expected
 * numbers that follow from small inputs. The component tests hang an object on the test stage,
 * change a field, a static hook or the window, and let frames pass before they read the mesh, the
 * position or the announced events.
 */
#include <gtest/gtest.h>

#include "device/base/script.h"
#include "engine/loop/application.h"
#include "modules/core/handlers.h"
#include "modules/kit/banner_anchor.h"
#include "modules/kit/block_grid.h"
#include "modules/kit/ks_tool.h"
#include "modules/kit/orientation_observer.h"
#include "modules/meshes/plane_objects.h"
#include "support/frames.h"

namespace {

using namespace KSCommon;
using Points = std::vector<Point>;

TEST(Point, ClampsMeasuresAndPoints) {
    // The last two arguments bound both coordinates, so 5 comes down to 4 and -3 goes up to 0.
    EXPECT_EQ(Point(5, -3, 0, 4), Point(4, 0));
    EXPECT_EQ(Point(3, 4).DistanceTo(Point::Empty), 5);
    // The step is -1 in x and +1 in y, and that is the pair this enum calls NE.
    EXPECT_EQ(Point(2, 2).DirectionTo({1, 3}), Point::CardinalDirection::NE);
    // Diagonal neighbours do not count as adjacent.
    EXPECT_FALSE(Point(1, 1).Adjacent({0, 0}));
}

TEST(Outlines, ARectanglesTextureRepeatsAWholeNumberOfTimes) {
    const Mesh mesh = KSTool::CreateBoundMeshFromRect({{0, 0}, {4, 2}}, 0.2f, 0.5f, 2, LineOffset::Outer);
    EXPECT_EQ(mesh.vertices.size(), 30u);
    // 84 indices are 28 triangles, two fewer than the 30 vertices, which is the count an open
    // strip gives.
    EXPECT_EQ(mesh.triangles.size(), 84u);
    // u must end on a whole number, otherwise the texture would show a seam where the outline
    // meets its start.
    EXPECT_NEAR(mesh.uvs.back().x, 24, 1e-4);
    EXPECT_EQ(mesh.vertices[0], Vec3(0.5f, 0, 0));
    // With the outer offset the whole width of 0.2 lies outside the rectangle, so the right edge
    // moves from 4 to 4.2.
    EXPECT_NEAR(mesh.Bounds().max.x, 4.2f, 0.01f);
}

TEST(Outlines, BlocksThatTouchAtACornerShareOneWalk) {
    // A block at (x, y) covers the square from (x-1, y-1) to (x, y), and a walk repeats its first
    // corner at the end. In the two diagonal cases the blocks share only the corner (0, 0), so the
    // walk passes through it twice instead of splitting into two loops.
    const struct {
        Points blocks, walk;
    } cases[] = {{{{0, 0}}, {{-1, -1}, {0, -1}, {0, 0}, {-1, 0}, {-1, -1}}},
                 {{{0, 0}, {1, 1}}, {{-1, -1}, {0, -1}, {0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {-1, 0}, {-1, -1}}},
                 {{{1, 0}, {0, 1}}, {{0, -1}, {1, -1}, {1, 0}, {0, 0}, {0, 1}, {-1, 1}, {-1, 0}, {0, 0}, {0, -1}}}};
    for (const auto& c : cases) {
        BlockGrid grid = BlockGrid::CreateBitMapFromBlocks(c.blocks, 1, 0);
        // Diagonal contact must join the blocks under one label here, because the walk below is
        // requested for label 1 alone.
        EXPECT_EQ(grid.ConnectedComponentLabeling(true), 1);
        EXPECT_EQ(grid.CreateEdgePointsForLabel(1), c.walk);
    }
}

TEST(Outlines, OnlyAnEnclosedGapIsAHole) {
    const auto vertexCount = [](const Points& blocks) {
        return KSTool::CreateBoundMeshFromBlocks(blocks, 1, 0, 0.1f, 0.1f, 1, LineOffset::Centered,
                                                 LineOffset::Centered)
            .vertices.size();
    };
    Points ring{{1, 1}, {2, 1}, {3, 1}, {1, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}};
    const size_t withHole = vertexCount(ring);
    ring.emplace_back(2, 2);
    // Filling the gap leaves the outer outline unchanged, so the difference is exactly the hole's
    // own outline, which has as many vertices as that of a single block.
    EXPECT_EQ(withHole, vertexCount(ring) + vertexCount({{0, 0}}));
    // A block with a negative coordinate adds nothing to the mesh.
    EXPECT_EQ(vertexCount({{-1, 0}}), 0u);
}

TEST(KSTool, SeededNumbersAreFixedAndRandomOrderOffersEachIndexOnce) {
    KSTool::SetSeed(0);
    // An empty range returns its lower bound without using up a number, so the sequence below
    // still starts at the first draw.
    EXPECT_EQ(KSTool::Rand(5, 5), 5);
    // The upper bound is excluded: the raw draws 38, 7719, 21238 and 2437 leave these remainders
    // when divided by 100.
    for (const int expected : {38, 19, 38, 37}) EXPECT_EQ(KSTool::Rand(0, 100), expected);

    std::multiset<int> offered;
    KSTool::ExecuteForEachRandomIndex(2, 4, [&](int index) { return offered.insert(index), true; });
    // A range whose end lies before its start never calls the function.
    KSTool::ExecuteForEachRandomIndex(9, 8, [&](int index) { return offered.insert(index), true; });
    EXPECT_EQ(offered, (std::multiset{2, 3, 4}));
    KSTool::ExecuteForEachRandomIndex(2, 4, [&](int index) { return offered.insert(index), false; });
    // Returning false stops the walk, so only one index joins the three already offered.
    EXPECT_EQ(offered.size(), 4u);
}

TEST(KSTool, MergesTexturesFromTheTopLeft) {
    const Color red{1, 0, 0, 1};
    const std::vector tiles{KSTool::CreateDummyTexture(1, 1, red), KSTool::CreateDummyTexture(5, 3, Color::White()),
                            KSTool::CreateDummyTexture(1, 1, Color::Black())};
    const auto sheet = KSTool::CreateDummyTexture(4, 4, red);
    // The 4x4 sheet is cut into 2x2 cells filled row by row. Each tile is fitted to its cell
    // whatever its own size, so a 1x1 tile covers four pixels and the 5x3 one shrinks.
    KSTool::MergeTexture2D(*sheet, tiles, 2, 2);
    EXPECT_EQ(sheet->Pixels().Pixel(1, 1), red);
    EXPECT_EQ(sheet->Pixels().Pixel(2, 0), Color::White());
    EXPECT_EQ(sheet->Pixels().Pixel(0, 3), Color::Black());
    // No tile is left for the fourth cell, and the sheet's former red must not survive there.
    EXPECT_EQ(sheet->Pixels().Pixel(3, 3), Color::Clear());
    // The packed order is alpha, red, green, blue: 0x80 is 128, 0xFF is 255, 0x20 is 32 and 0x10
    // is 16.
    EXPECT_EQ(KSTool::UIntToColor(0x80FF2010), (Color32{255, 32, 16, 128}));
    EXPECT_EQ(KSTool::ColorToUInt({255, 32, 16, 128}), 0x80FF2010);
}

TEST(PlaneObjects, BuildDiscsRingsAndQuads) {
    SceneObject& object = test::Stage().AddChild("shape");
    auto& spot = object.Add<PlaneRoundSpotObject>();
    test::RunFrames();
    const Mesh& mesh = object.Get<MeshDrawer>()->mesh;
    // A full disc has 36 vertices around the rim and the centre as the last one.
    EXPECT_EQ(mesh.vertices.size(), 37u);
    EXPECT_EQ(mesh.vertices.back(), Vec3(0));
    EXPECT_EQ(mesh.colors.back(), Color::White());

    spot.innerRadius = 0.5f;
    // The setter rebuilds the mesh at once, with no frame in between, and so also picks up the new
    // inner radius. The disc becomes a ring of two circles with 36 vertices each, hence 72
    // triangles and a highest index of 71.
    spot.SetColorOuterBlur({1, 0, 0, 1});
    EXPECT_EQ(mesh.triangles.size(), 72 * 3u);
    EXPECT_EQ(std::ranges::max(mesh.triangles), 71);
    // The blur keeps the red and drops only alpha, so the edge fades out without changing hue.
    EXPECT_EQ(mesh.colors.back(), (Color{1, 0, 0, 0}));

    auto& quad = object.Add<PlaneMeshObject>();
    // Three colours do not match the quad's corners, so the mesh ends up with no colours at all
    // instead of a partial list.
    quad.colors.resize(3);
    quad.SetColor(Color::Black());
    // The quad draws through the same MeshDrawer, so the reference taken earlier now shows the
    // quad in place of the ring.
    EXPECT_EQ(mesh.Bounds(), (Rect{{-1, -1}, {1, 1}}));
    EXPECT_TRUE(mesh.colors.empty());
}

TEST(BannerAnchor, RisesAboveTheBannerWhenAdsStart) {
    struct Screen : Component, IHandlerBase {};
    bool isRunning = false;
    BannerAnchor::isAdRunning = [&] { return isRunning; };
    BannerAnchor::bannerHeightInPixel = [] { return 60.f; };
    BannerAnchor::useCheckBannerAnchorAutomatically = true;
    auto& anchor = test::Stage().Add<Screen>().Object().AddChild("bar", {2, 0}).Add<BannerAnchor>();
    test::RunFrames(2);
    EXPECT_NEAR(anchor.Position().y, -10, 1e-4);

    isRunning = true;
    test::RunFor(1.1f);
    // The banner's 60 pixels at 48 pixels a unit are 1.25 units, which lifts the anchor from -10
    // to -8.75. Only y may change.
    EXPECT_NEAR(anchor.Position().y, -8.75f, 1e-4);
    EXPECT_EQ(anchor.Position().x, 2);
}

TEST(OrientationObserver, AnnouncesATurnUnlessTheDeviceIsLocked) {
    using enum device::ScreenOrientation;
    std::vector<device::ScreenOrientation> heard;
    OrientationObserver::onChange.Subscribe(Owner::App(), [&](auto ori) { heard.push_back(ori); });
    test::Stage().Add<OrientationObserver>();
    Display::Resize(960, 540);
    test::RunFrames(4);
    EXPECT_EQ(heard, std::vector{LandscapeLeft});

    device::Script::Always("kestrovaext.isRotationLock", "yes");
    test::Stage().Add<OrientationObserver>();
    // The device's own rotation lock still counts after this call: the orientation reads Portrait
    // although the window is wide, and no further event is sent.
    OrientationObserver::OrientationLock(false);
    test::RunFrames(4);
    EXPECT_EQ(OrientationObserver::Orientation(), Portrait);
    EXPECT_EQ(heard.size(), 1u) << "the window is still wide";
}

}  // namespace
