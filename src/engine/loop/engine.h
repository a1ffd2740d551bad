#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/guard.h"
#include "engine/time/date_time.h"

// The moments of start-up, in order.
enum class StartPhase { SubsystemRegistration, AfterCodeLoaded, BeforeSplash, BeforeFirstScene, AfterFirstScene };

struct EngineOptions {
    std::string title;
    int width = 540;
    int height = 960;
    // The window keeps its shape but gets smaller where the display has no room for it.
    bool shrinksToFit = true;
    // When empty, the program's folder in $XDG_DATA_HOME.
    std::filesystem::path dataFolder;
    // Searched before the built-in resources, the last one first.
    std::vector<std::filesystem::path> resourceFolders;
    // What the game sees as its command line.
    std::vector<std::string> arguments;

    // No window and no sound device; a virtual clock of 60 frames a second that runs as fast as it can, and keeps to
    // real time while a request is in flight. Nothing is drawn except for a Capture.
    bool isHeadless = false;
    std::optional<uint64_t> seed;
    std::optional<DateTime> now;
};

// The frame loop and everything it drives. There is one in a process.
//
// A frame: actions posted from other threads, finished transfers, a requested engine scene, input and widgets,
// first-frame calls, updates, routines and delayed calls, tweens, late updates, the GUI pass, destruction, drawing,
// and the preference store's commit.
class Engine {
public:
    // Throws std::runtime_error, with one line for the player, when there is no display, the data folder is in use or
    // cannot be made, or the saved game cannot be read or is held by another program. A damaged save is set aside and
    // a new game begins; with a window, a message window tells the player first.
    explicit Engine(EngineOptions options);
    // Sends pause and quit, destroys the scene and saves the preferences. With a window, when the last save failed,
    // closes the window and tells the player in a message window.
    ~Engine();

    // Hooks of one phase run in the order of adding.
    void AddStartHook(StartPhase phase, Action hook);
    // Runs the hooks and loads the first engine scene.
    void Start();

    // One frame.
    void Step();
    // Frames until the game quits; gives the exit code.
    int Run();
    // Set once the game has asked to quit.
    std::optional<int> ExitCode() const;

private:
    struct State;
    std::unique_ptr<State> state;
};
