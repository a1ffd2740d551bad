/*
 * Checks the scene layer: when components get their calls, how templates and scenes are built, how
 * objects are placed in the tree, and what cameras and raycasts make of it. Probes write each call
 * with the name of their object into one shared list, and a test takes the list to compare the
 * exact order. Taking it also empties it, so every comparison covers only what happened since the
 * last. The geometric tests instead compare positions and hits with values worked out by hand.
 */
#include <gmock/gmock.h>

#include "engine/loop/application.h"
#include "engine/scene/clip.h"
#include "engine/scene/collider.h"
#include "engine/scene/engine_scenes.h"
#include "engine/scene/templates.h"
#include "support/frames.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::vector<std::string> calls;

// Leaves the list empty, which also keeps one test's calls out of the next as long as each takes
// its own.
std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

struct Probe : Component {
    Probe() {
        // One handler covers both forms of the message: without a parameter it notes "greeted",
        // otherwise the text it was sent.
        OnMessage("Greet", [this](const Param& whom) { Note(whom.IsNone() ? "greeted" : *whom.As<std::string>()); });
    }

    void Note(const std::string& call) { calls.push_back(ObjectName() + " " + call); }
    // Creation can come as early as `Add`, so `whenCreated` has an effect only if it is set while
    // creation is held back.
    void OnCreated() override { Note("created"), CallIfSet(whenCreated); }
    void OnActivated() override { Note("on"); }
    void OnDeactivated() override { Note("off"); }
    void OnDestroyed() override { Note("destroyed"); }

    Action whenCreated;
};

struct FrameProbe final : Probe {
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnGui() override { Note("gui"); }
};

MATCHER_P2(IsAt, x, y, "") { return std::abs(arg.x - x) < 1e-4f && std::abs(arg.y - y) < 1e-4f; }

// Goes through the screen position of the main camera, so tests can name their targets in world
// units.
BoxCollider* HitAt(Vec2 world) { return Raycast(Camera::Main()->WorldToScreen(world)); }

}  // namespace

TEST(Component, GetsItsCallsInOrder) {
    SceneObject& object = SceneObject::Create("a");
    auto& probe = object.Add<FrameProbe>();
    // A delay of zero still waits for the frame, where it comes after `OnFrame` and before
    // `OnLateFrame`.
    CallLater(probe, 0, [&] { probe.Note("routine"); });
    test::RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("a created", "a on", "a first", "a frame", "a routine", "a late", "a gui"));

    probe.SetEnabled(false);
    test::RunFrames();
    probe.SetEnabled(true);
    object.SetActive(false);
    object.SetActive(true);
    // The object still gets the whole frame in which it is destroyed; "off" and "destroyed" come
    // after its "gui". "first" is not repeated, however often the component is switched off and
    // on.
    object.Destroy();
    test::RunFrames(2);
    EXPECT_THAT(TakeCalls(),
                ElementsAre("a off", "a on", "a off", "a on", "a frame", "a late", "a gui", "a off", "a destroyed"));
}

TEST(Component, IsCreatedOnlyWhenItsObjectIsFirstActive) {
    SceneObject& shelf = SceneObject::Create("shelf");
    shelf.SetActive(false);
    auto& used = shelf.AddChild("used").Add<Probe>();
    shelf.AddChild("unused").Add<Probe>();
    EXPECT_THAT(TakeCalls(), IsEmpty());

    // Leaving the inactive shelf makes `used` active for the first time, so it is created now.
    // `unused` never was, and so it gets no "destroyed" either.
    used.SetParent(nullptr);
    shelf.Destroy();
    test::RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("used created", "used on"));
}

TEST(Component, ThatHidesItselfWhenCreatedNeverRuns) {
    {
        // Holds creation back until the block ends, so that `whenCreated` is in place in time.
        // Hiding itself there means that the probe gets neither "on" nor any frame call.
        const Building building;
        auto& probe = SceneObject::Create("a").Add<FrameProbe>();
        probe.whenCreated = [&probe] { probe.SetActive(false); };
    }
    test::RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("a created"));
}

TEST(Component, HearsMessagesAtOnceOrLaterEvenWhenInactive) {
    SceneObject& object = SceneObject::Create("a");
    object.SetActive(false);
    object.Add<Probe>();
    // Sent first but heard last, as it waits for half a second. The object is inactive throughout,
    // so the probe hears both messages without ever being created.
    object.SendLater("Greet", 0.5f);
    object.Send("Greet", "you");
    object.Send("Ignored");
    // Only a message that requires a receiver is reported when nobody handles it; "Ignored" passes
    // silently.
    object.Send("Needed", {}, Receiver::Required);
    test::RunFor(0.5f);
    EXPECT_THAT(TakeCalls(), ElementsAre("a you", "a greeted"));
    EXPECT_EQ(test::Logged("has no receiver"), 1);
}

TEST(Template, IsCompleteBeforeItsComponentsAreCreated) {
    // "built" comes first, so no component is created before the whole template stands. `glow` is
    // inactive by then and is never created.
    Templates::Register("parts/Tile", [](SceneObject& tile) {
        tile.Add<Probe>();
        tile.AddChild("glow").Add<Probe>().SetActive(false);
        tile.AddChild("face").Add<Probe>();
        calls.push_back("built");
    });
    // The path is found whatever its case, and the object takes the last part of the registered
    // name. That part alone, without its folder, finds nothing.
    Templates::Find("PARTS/tile")->Instantiate();
    EXPECT_THAT(TakeCalls(), ElementsAre("built", "Tile created", "Tile on", "face created", "face on"));
    EXPECT_EQ(Templates::Find("Tile"), nullptr);
}

TEST(SceneTree, FindsAndOrdersChildrenAndRefusesCycles) {
    SceneObject& root = SceneObject::Create("root");
    SceneObject &a = root.AddChild("a"), &b = root.AddChild("b"), &c = root.AddChild("c");
    SceneObject& title = b.AddChild("title");
    b.SetActive(false);
    // `Find` follows a path from the direct children, so "title" alone fails, while
    // `FindDescendant` looks at any depth. Both see inactive objects, which `FindActive` leaves
    // out.
    EXPECT_EQ(root.Find("b/title"), &title);
    EXPECT_EQ(root.Find("title"), nullptr);
    EXPECT_EQ(root.FindDescendant("title"), &title);
    EXPECT_EQ(SceneObject::FindActive("title"), nullptr);

    // Moving `c` to the front gives c, a, b; the index 99 is cut to the last place, giving c, b,
    // a. Putting `b` under its own child is refused and changes nothing.
    c.SetSiblingIndex(0);
    a.SetSiblingIndex(99);
    b.SetParent(&title);
    EXPECT_THAT(root.Children(), ElementsAre(&c, &b, &a));
}

TEST(SceneTree, WorldPlacementFollowsEveryAncestorAndSurvivesReparenting) {
    SceneObject& root = SceneObject::Create("root");
    SceneObject& leaf = root.AddChild("branch", {1, 0}).AddChild("leaf", {1, 0});
    EXPECT_THAT(leaf.Position(), IsAt(2, 0));
    root.SetLocalPosition({1, 1});
    root.SetLocalRotation(90);
    root.SetLocalScale(2);
    // The leaf lies at (2, 0) within the root: scaled by 2 it is at (4, 0), turned by 90 degrees
    // at (0, 4), and moved by (1, 1) at (1, 5).
    EXPECT_THAT(leaf.Position(), IsAt(1, 5));
    EXPECT_THAT(root.ToLocal({1, 5}), IsAt(2, 0));

    SceneObject& other = SceneObject::Create("other");
    other.SetLocalScale(4);
    other.SetLocalRotation(30);
    leaf.SetParent(&other);
    EXPECT_THAT(leaf.Position(), IsAt(1, 5));
    // The world scale of 2 is kept under a parent of scale 4, so the local one becomes 2 / 4 =
    // 0.5.
    EXPECT_THAT(leaf.LocalScale(), IsAt(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(leaf.Rotation(), 90);
}

TEST(SceneTree, AParentOfScaleZeroLeavesLocalValuesAlone) {
    // Each axis is converted by itself. With a parent scale of (0, 2), x keeps its 4 and its scale
    // of 1, while y becomes 6 / 2 = 3 with a scale of 1 / 2.
    const struct {
        Vec3 parentScale;
        Vec2 position, scale;
    } cases[] = {{{0, 0, 0}, {4, 6}, {1, 1}},
                 {{0, 0, 1}, {4, 6}, {1, 1}},
                 {{0, 2, 1}, {4, 3}, {1, 0.5f}},
                 {{2, 0, 0}, {2, 6}, {0.5f, 1}},
                 {{2, 2, 0}, {2, 3}, {0.5f, 0.5f}}};
    for (const auto& c : cases) {
        SceneObject &board = SceneObject::Create("board"), &tile = SceneObject::Create("tile");
        board.SetLocalScale(c.parentScale);
        tile.SetPosition({4, 6});
        tile.SetParent(&board);
        EXPECT_THAT(tile.LocalPosition(), IsAt(c.position.x, c.position.y)) << &c - cases;
        EXPECT_THAT(tile.LocalScale(), IsAt(c.scale.x, c.scale.y)) << &c - cases;
        EXPECT_EQ(tile.LocalPosition().z, 0) << &c - cases;
    }
}

TEST(Camera, KeepsItsWidthInNarrowWindowsAndItsHeightInWideOnes) {
    const Camera& camera = *Camera::Of(test::Stage());
    EXPECT_THAT(camera.WorldToScreen({1, -1}), IsAt(318, 432));
    // A height of 20 would leave 20 * 450 / 1000 = 9 units of width here, so the view grows to 25
    // in height to keep 11.25 across.
    Display::Resize(450, 1000);
    EXPECT_THAT(camera.ViewSize(), IsAt(11.25f, 25));
    Display::Resize(2000, 1000);
    EXPECT_THAT(camera.ViewSize(), IsAt(40, 20));
    // The view widens with the window, but the frame stays 15 units wide.
    EXPECT_THAT(camera.Frame().Size(), IsAt(15, 20));
    // Screen y counts upwards, so 1000 is the top edge.
    EXPECT_THAT(camera.ScreenToWorld({0, 1000}), IsAt(-20, 10));
}

TEST(Raycast, PrefersTheTopCameraThenTheNearestThenTheLaterInTheTree) {
    SceneObject &popup = test::Stage(5), &board = test::Stage(0);
    auto& curtain = popup.AddChild("curtain", {0, 0, 50}).Add<BoxCollider>();
    auto& nearest = board.AddChild("nearest", {0, 0, -1}).Add<BoxCollider>();
    auto& earlier = board.AddChild("earlier").Add<BoxCollider>();
    auto& later = board.AddChild("later").Add<BoxCollider>();
    SceneObject::Create("off stage").Add<BoxCollider>();

    // Each round hides the collider just hit and so uncovers the next. `curtain` wins despite its
    // depth of 50 because its camera is on top, `nearest` by its z of -1, and `later` over
    // `earlier` by its place in the tree. The object outside both stages is never hit.
    for (BoxCollider* expected : {&curtain, &nearest, &later, &earlier}) {
        EXPECT_EQ(HitAt({0, 0}), expected) << expected->ObjectName();
        expected->SetActive(false);
    }
    EXPECT_EQ(HitAt({0, 0}), nullptr);
}

TEST(Raycast, RespectsRotationScaleAndClips) {
    SceneObject& list = test::Stage().AddChild("list");
    auto& bar = list.AddChild("bar").Add<BoxCollider>(Vec2(6, 1));
    // Turned by 45 degrees, the bar reaches 3 units along the diagonal. (2, 2) is 2.83 from the
    // centre and so inside, while (2, -2) is as far off across the bar, which is only 0.5 to each
    // side.
    bar.SetLocalRotation(45);
    EXPECT_EQ(HitAt({2, 2}), &bar);
    EXPECT_EQ(HitAt({2, -2}), nullptr);

    // The clip is added to the parent and still limits what can be hit of the bar below it.
    list.Add<Clip>(Rect::Around({}, {2, 2}));
    EXPECT_EQ(HitAt({2, 2}), nullptr);
    EXPECT_EQ(HitAt({0, 0}), &bar);
    bar.SetLocalScale(0);
    EXPECT_EQ(HitAt({0, 0}), nullptr);
}

TEST(EngineScenes, ReplacingKeepsOnlyWhatAskedToBeKept) {
    for (const char* name : {"title", "overlay", "game"})
        EngineScenes::Register(name, [=] { SceneObject::Create(name).Add<Probe>(); });
    SceneObject::Create("service").AddChild("kept").Add<Probe>().Object().KeepAcrossScenes();
    EngineScenes::Load("title");
    EngineScenes::Load("overlay", EngineScenes::Mode::Additive);
    test::RunFrames();
    EXPECT_EQ(EngineScenes::CurrentName(), "title");
    TakeCalls();

    EXPECT_FALSE(EngineScenes::Load("nowhere"));
    const RoutineHandle loading = StartRoutine(Owner::App(), EngineScenes::LoadAsync("game"));
    // Starting the load does not touch the current scenes yet; the change comes in a later frame.
    EXPECT_THAT(calls, IsEmpty());
    ASSERT_TRUE(test::RunUntil([&] { return !loading.IsRunning(); }));
    // Everything is switched off before anything is destroyed, and the new scene is created after
    // that. The kept object appears nowhere in the list: it is not even switched off and on.
    EXPECT_THAT(TakeCalls(), ElementsAre("title off", "overlay off", "title destroyed", "overlay destroyed",
                                         "game created", "game on"));
    EXPECT_TRUE(SceneObject::FindActive("kept"));
}
