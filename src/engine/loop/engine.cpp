#include "engine/loop/engine.h"

#include <fmt/format.h>

#include <map>
#include <thread>

#include "engine/base/random.h"
#include "engine/base/steps.h"
#include "engine/input/input_frame.h"
#include "engine/io/http.h"
#include "engine/io/resources.h"
#include "engine/loop/application.h"
#include "engine/loop/application_state.h"
#include "engine/loop/folders.h"
#include "engine/loop/message_window.h"
#include "engine/loop/window.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_loading.h"
#include "engine/scene/tree.h"
#include "engine/tasks/scheduler.h"
#include "engine/time/clock.h"
#include "engine/time/frame_clock.h"

using namespace engine;

namespace {

// How often a minimised window looks whether it is wanted again.
constexpr int kMinimisedRate = 10;
// Without a window, for the answer to a request just sent, in real time.
constexpr double kLongestFirstWait = 0.25;

constexpr void (*kFrameSteps[])() = {AdvanceTime,
                                     RunPostedActions,
                                     PumpTransfers,
                                     LoadRequestedScenes,
                                     TakeInput,
                                     RoutePointer,
                                     RaiseInputEvents,
                                     Lifecycle::RunUpdates,
                                     StepRoutines,
                                     StepTweens,
                                     Lifecycle::RunLateUpdates,
                                     Lifecycle::RunGui,
                                     Tree::DestroyDoomed,
                                     UnloadUnusedFonts};

// Sleeps away what is left of each frame.
class Pacer {
public:
    void AwaitNextFrame(int framesPerSecond) {
        const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / framesPerSecond;
        // Time that was lost is not made up for.
        due = std::max(due + period, std::chrono::steady_clock::now());
        std::this_thread::sleep_until(due);
    }

private:
    std::chrono::steady_clock::time_point due;
};

void AddResourceFolders(const EngineOptions& options) {
    const auto builtIn = BuiltInResourceFolder();
    if (!options.isHeadless && options.resourceFolders.empty() && !IsFolder(builtIn))
        throw Resources::Missing(builtIn.string());
    Resources::AddFolder(builtIn);
    for (const auto& folder : options.resourceFolders) Resources::AddFolder(folder);
}

}  // namespace

struct Engine::State {
    explicit State(const EngineOptions& options) : lock(options.dataFolder), title(options.title) {}

    void RunHooks(StartPhase phase) {
        // By index, because a hook may add another.
        for (size_t i = 0; i < hooks[phase].size() && !RequestedExitCode(); ++i) RunGuarded(Action(hooks[phase][i]));
    }

    bool IsMinimised() const { return window && window->IsMinimised(); }

    DataFolderLock lock;
    std::string title;
    std::optional<Window> window;
    std::map<StartPhase, std::vector<Action>> hooks;
    Pacer pacer;
    bool isStarted = false;
};

Engine::Engine(EngineOptions options) {
    options.dataFolder = options.dataFolder.empty() ? DefaultDataFolder() : absolute(options.dataFolder);
    state = std::make_unique<State>(options);

    AdoptMainThread();
    StartApplication(options);
    StartTime(options.isHeadless);
    if (options.now) Clock::Set(*options.now);
    if (options.seed) Random::Seed(*options.seed);
    AddResourceFolders(options);
    // Before the window: it may wait a moment for another program, and a window that shows nothing meanwhile would
    // look hung.
    const auto damagedSave = OpenPrefs(options.dataFolder);
    // A player who finds the terms of a new game without a word would take the progress for lost.
    if (damagedSave && !options.isHeadless)
        ShowMessageWindow(
            state->title,
            fmt::format("The saved game was damaged. It is kept as {}, and a new game begins.", damagedSave->string()));

    if (options.isHeadless) {
        ReportDisplaySize(options.width, options.height);
    } else {
        QuitOnSignals();
        state->window.emplace(options);
    }
    // Only after all that can refuse the start: nothing would stop the renderer before its window went.
    if (state->window) StartRenderer();
    StartAudio(!options.isHeadless);
}

Engine::~Engine() {
    RunGuarded([] { Application::ReportPause(true); });
    Application::quitting.Raise();
    for (const auto step :
         {Lifecycle::SendQuit, Tree::DestroyAll, KillAllTweens, StopAllRoutines, AbortAllTransfers, DropPostedActions})
        RunGuarded(step);
    std::optional<std::string> unsaved;
    RunGuarded([&] { unsaved = ClosePrefs(); });
    for (const auto step : {StopAudio, StopRenderer}) RunGuarded(step);
    // A player who closed the window would not look at a terminal. The message comes once the window has gone, as
    // the frozen picture of the game behind it would only look like the game had hung.
    if (unsaved && state->window) {
        state->window.reset();
        ShowMessageWindow(state->title, fmt::format("The latest progress could not be saved: {}.", *unsaved));
    }
}

void Engine::AddStartHook(StartPhase phase, Action hook) { state->hooks[phase].push_back(std::move(hook)); }

void Engine::Start() {
    using enum StartPhase;
    if (std::exchange(state->isStarted, true)) return;
    for (const auto phase : {SubsystemRegistration, AfterCodeLoaded, BeforeSplash, BeforeFirstScene})
        state->RunHooks(phase);
    if (!ExitCode()) LoadFirstScene();
    state->RunHooks(AfterFirstScene);
}

void Engine::Step() {
    auto& window = state->window;
    if (window) window->HandleEvents();
    if (state->IsMinimised()) return;

    for (const auto step : kFrameSteps) RunGuarded(step);
    if (window) RunGuarded([&] { window->Present(); });
    RunGuarded(CommitPrefsIfDue);

    // A server answers in real time. Before the next frame the transfers under way get a moment to end: a frame's
    // worth, so that the virtual clock does not race on to a time-out, and longer for one just sent, so that an answer
    // from this machine reaches the game in the same frame in every run, however busy the machine is.
    if (!window && Http::TransfersInFlight() > 0) AwaitTransfers(1.0 / kVirtualFrameRate, kLongestFirstWait);
}

int Engine::Run() {
    QuitOnSignals();
    Start();
    while (!ExitCode()) {
        Step();
        if (state->window)
            state->pacer.AwaitNextFrame(state->IsMinimised() ? kMinimisedRate : Application::TargetFrameRate());
    }
    return *ExitCode();
}

std::optional<int> Engine::ExitCode() const { return RequestedExitCode(); }
