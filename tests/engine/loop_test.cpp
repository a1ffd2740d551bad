/*
 * Drives a whole engine through its life: start hooks and the first scene, a failed start, a
 * signal that ends the run, and a restart that reads what the last run saved. Entries written to
 * the preferences carry the evidence from one engine to the next. Further tests cover what is
 * refused, namely a data folder in use and a missing display. The last one replays button states
 * frame by frame against the small state machine that makes up for a press lost while the window
 * was hidden.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "engine/io/prefs.h"
#include "engine/io/resources.h"
#include "engine/loop/application.h"
#include "engine/loop/message_window.h"
#include "engine/loop/window_input.h"
#include "engine/scene/engine_scenes.h"
#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"
#include "support/frames.h"
#include "support/test_engine.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Keeps what it hears in the preferences, which outlast the engine.
struct Diarist final : Component {
    // Appends by reading the old value back, so the order of the entries is the order of the
    // calls.
    static void Note(const std::string& entry) { Prefs::SetString("diary", Prefs::GetString("diary") + entry + " "); }

    void OnPauseChanged(bool isPaused) override { Note(isPaused ? "pause" : "resume"); }
    void OnQuit() override { Note("quit"); }
    void OnDestroyed() override { Note("destroyed"); }
};

}  // namespace

TEST(Engine, StartsPhaseByPhase) {
    std::string order;
    Engine& engine = test::TheEngine();
    // The hooks are added out of order on purpose: they must run by phase number, with the scene
    // between phases 3 and 4.
    for (const int phase : {4, 2, 0, 3, 1})
        engine.AddStartHook(static_cast<StartPhase>(phase), [&order, phase] { order += std::to_string(phase); });
    // An exception in one hook must not keep the later phases from running.
    engine.AddStartHook(StartPhase::BeforeSplash, [] { throw std::runtime_error("harmless"); });
    EngineScenes::Register("first", [&] { order += " scene "; });
    // Only the scene registered first is loaded at the start.
    EngineScenes::Register("second", [] { FAIL(); });
    engine.Start();
    EXPECT_EQ(order, "0123 scene 4");
    EXPECT_FALSE(engine.ExitCode());
}

TEST(Engine, AMissingResourceEndsTheProgramWithItsName) {
    Engine& engine = test::TheEngine();
    engine.AddStartHook(StartPhase::AfterCodeLoaded, [] { Resources::Require("levels/lost"); });
    engine.AddStartHook(StartPhase::BeforeSplash, [] { FAIL(); });
    engine.Start();
    // A quit asked for after the failure must not turn the exit code into a success.
    Application::Quit();
    EXPECT_EQ(engine.Run(), EXIT_FAILURE);
    EXPECT_EQ(test::Logged("levels/lost"), 1);
}

TEST(Engine, ASignalLeadsToPauseQuitDestructionAndALastSave) {
    SceneObject::Create("diarist").Add<Diarist>();
    // Only changes are passed on: the leading `false` and the second `true` add nothing, which
    // leaves "pause resume".
    for (const bool isPaused : {false, true, true, false}) Application::ReportPause(isPaused);
    CallLater(Owner::App(), 1, [] { std::raise(SIGTERM); });
    EXPECT_EQ(test::TheEngine().Run(), EXIT_SUCCESS);
    // One second of game time comes to 60 frames here.
    EXPECT_EQ(Time::FrameCount(), 60);

    // The new engine reads the preferences from the disk, so even the entry made during
    // destruction must have been saved.
    test::MakeEngine();
    EXPECT_EQ(Prefs::GetString("diary"), "pause resume pause quit destroyed ");
}

TEST(Engine, RefusesADataFolderThatIsInUse) {
    EXPECT_THAT([] { Engine second(test::DefaultOptions()); },
                ThrowsMessage<std::runtime_error>(HasSubstr("already using")));
}

TEST(WindowWithoutEngine, SaysSoWhenThereIsNoDisplay) {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
    EngineOptions options = test::DefaultOptions();
    options.isHeadless = false;
    EXPECT_THAT([&] { Engine engine(options); }, ThrowsMessage<std::runtime_error>(HasSubstr("no display")));
}

// The game then says why it stops on its standard error alone, and ends.
TEST(MessageWindowWithoutEngine, GivesUpAtOnceWhereThereIsNoDisplay) {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
    EXPECT_FALSE(engine::ShowMessageWindow("Glyphwood", "The game cannot start."));
}

// What the pointer does once the window is back: `^` and `v` are the button as the display has it in a frame, `r` is a
// release that SDL passes on. The window adds a press where SDL kept one to itself: `P` in that frame, `Q` just ahead
// of the release.
TEST(SwallowedPress, IsMadeUpForOnlyWhenTheReleaseWasLostWhileHidden) {
    const struct {
        const char* story;
        bool isHeldAsItWent;
        const char* steps;
        const char* pressesAdded;
    } cases[] = {
        {"released while hidden, then a slow click", true, "^vvr^vr", ".P....."},
        {"released while hidden, then a click within a frame", true, "^^r^vr", "..Q..."},
        {"still held on coming back", true, "vvr^vr", "......"},
        {"let go only on coming back, then a click", true, "v^vr", "..P."},
        {"nothing held as it went", false, "^vr", "..."},
    };
    // In the first case the button is up in the first frame, which shows that the release was
    // lost, so the next frame with it down gets `P`. In the second no frame shows it down, so the
    // release itself brings the press, `Q`. In the third it is still down at first and its own
    // release follows, so nothing is added.
    for (const auto& c : cases) {
        engine::SwallowedPress swallowed;
        swallowed.NoteHidden(c.isHeldAsItWent);
        std::string added;
        for (const char step : std::string_view(c.steps)) {
            if (step == 'r')
                added += swallowed.TakeRelease() ? 'Q' : '.';
            else
                added += swallowed.IsAwaited() && swallowed.TakePress(step == 'v') ? 'P' : '.';
        }
        EXPECT_EQ(added, c.pressesAdded) << c.story;
    }
}
